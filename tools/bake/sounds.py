"""Bakes the music and the sound effects."""

from pathlib import Path

from . import ASSETS
from .store import digest, files_under

SOUND = ASSETS / "sound"


def bake(cache):
    def studio():
        from . import recording  # Slow to load, and an unchanged bake has no use for it.

        return recording

    version = digest(Path(__file__).with_name("recording.py"))
    files = cache.get_files(digest(version, *files_under(SOUND, "*.py")), lambda: studio().effects(SOUND))
    for tune in files_under(SOUND, "*.abc"):
        files[f"{tune.stem}.ogg"] = cache.get(digest(version, tune), lambda: studio().music(tune))
    return {f"Sounds/{name}": data for name, data in files.items()}
