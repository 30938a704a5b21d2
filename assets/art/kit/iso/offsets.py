def building(index): return (0,30),(0,0)
def decoration(index): return (0,0)
def storage(*l): return (0,0)
def exchange(*l): return (0,0)
