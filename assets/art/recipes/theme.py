from kit.picture import Picture


def pictures():
    yield Picture("UI_New", "white", 4, 4, '<rect width="4" height="4" fill="#fff"/>', density=1)
    yield Picture("UI_New", "dummy", 4, 4, '<rect width="4" height="4" fill="#f0f"/>', density=1)
