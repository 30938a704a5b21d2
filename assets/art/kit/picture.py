"""What a recipe hands to the baker. Every module in recipes/ has a pictures() that yields these."""

from dataclasses import dataclass, field


@dataclass(frozen=True)
class Picture:
    """One sprite. Lengths are world or canvas units; transparent margins are trimmed when it is baked."""

    atlas: str
    name: str
    width: float
    height: float
    body: str  # SVG elements, with the origin at the top left
    pivot: tuple = (0.5, 0.5)  # as fractions of the size, from the bottom left
    border: tuple = (0, 0, 0, 0)  # nine-slice margins: left, bottom, right, top
    density: float = 2  # pixels per unit
    pickable: bool = False  # trace an outline for touches
    recipe: str = field(default="", repr=False, compare=False)  # the file that drew it, which the baker fills in

    def svg(self):
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{self.width}" height="{self.height}" viewBox="0 0 {self.width} {self.height}">{self.body}</svg>'
        )
