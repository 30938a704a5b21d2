"""The town's palette, and how sunlight and shade change a colour."""

from functools import lru_cache

INK = "#4A2E22"
SHADOW = "#2E3557"
WATER, DEEP, SHALLOW, FOAM = "#3FB6C6", "#1F7FA3", "#8FE3D6", "#F4FFFB"
GRASS, SAND, EARTH, SOIL = "#9CCB5E", "#EBD9A6", "#DDBE85", "#9A6A43"
CREAM, OCHRE, ROSE, CORAL = "#F4E3C1", "#E9B872", "#E39A86", "#E27D5F"
MINT, SKY, LILAC, LEMON = "#A9D3B5", "#9CC7DD", "#C3A6CF", "#F5D777"
TERRACOTTA, CLAY, BRICK, THATCH = "#C8553D", "#DB7B48", "#BC6A4C", "#E2B656"
SLATE, COPPER, LEAD = "#5F7FA3", "#5FB5A0", "#A9BAC6"
MARBLE, STONE, ROCK, PAVING = "#FAF3E3", "#CFC3AC", "#A9A49B", "#E6D5B4"
WOOD, TIMBER, PINE, DARK = "#B67F4A", "#7D5033", "#E3BA7C", "#3E2B2B"
IRON, STEEL, GOLD, BRONZE = "#555B69", "#C5D0DA", "#F2BE42", "#C9853D"
RED, WINE, ORANGE, YELLOW, PINK = "#D8453A", "#8E2C48", "#F2903A", "#F8D648", "#F59AB5"
GREEN, LEAF, OLIVE, CYPRESS = "#3F8F5F", "#68AE48", "#93AD6C", "#3F7D4B"
BLUE, NAVY, TEAL, PURPLE = "#3D7CC9", "#1E3A5F", "#2C9A9C", "#8659B0"
WHITE, GLASS, SKIN, FLAME = "#FFFDF5", "#3F6685", "#F6C9A0", "#FFB02E"
BLOSSOMS = (RED, PINK, WHITE, YELLOW)

LIT, FRONT, SHADED = 0.5, 0.0, -1.0  # the three tones: facing the sky, the lower left and the lower right


def _channels(colour):
    return [int(colour[i:i + 2], 16) for i in (1, 3, 5)]


def _colour(channels):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(c))) for c in channels)


@lru_cache(maxsize=None)
def mix(first, second, share):
    return _colour(a + (b - a) * share for a, b in zip(_channels(first), _channels(second)))


@lru_cache(maxsize=None)
def tone(colour, light):
    """The colour in warm sun (light above 0) or in violet shade (below 0)."""
    if light >= 0:
        return mix(colour, "#FFF6CF", light * 0.3)
    return _colour(c * (1 + light * loss) for c, loss in zip(_channels(colour), (0.21, 0.25, 0.17)))


def outline(colour):
    return mix(colour, INK, 0.78)
