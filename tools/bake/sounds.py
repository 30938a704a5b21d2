"""Renders the music and the sound effects."""


def bake(cache):
    return {}
