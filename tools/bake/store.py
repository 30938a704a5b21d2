"""The content-addressed cache and the output folder. Both stay whole when bakes run side by side or are killed."""

import fcntl
import hashlib
import io
import os
import zipfile
from contextlib import contextmanager
from pathlib import Path

from . import ROOT


def files_under(folder, pattern="*"):
    return sorted(path for path in folder.rglob(pattern) if path.is_file() and not path.name.startswith("."))


def digest(*parts):
    """A key for these values; a path stands for its place in the tree and its contents."""
    result = hashlib.sha256()
    for part in parts:
        if isinstance(part, Path):
            place = part.resolve()
            place = place.relative_to(ROOT) if place.is_relative_to(ROOT) else place
            data = place.as_posix().encode() + b"\0" + part.read_bytes()
        else:
            data = repr(part).encode()
        result.update(len(data).to_bytes(8, "little") + data)
    return result.hexdigest()[:32]


def write_atomically(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{path.name}.{os.getpid()}")
    partial.write_bytes(data)
    partial.replace(path)


@contextmanager
def locked(path):
    path.parent.mkdir(parents=True, exist_ok=True)
    with open(path, "w") as file:
        fcntl.flock(file, fcntl.LOCK_EX)
        yield


class Cache:
    """Keeps the results of slow steps under the digest of all that went into them."""

    def __init__(self, folder):
        self.folder = folder

    def path(self, key):
        return self.folder / key[:2] / key

    def get(self, key, make):
        """The bytes kept under the key. make() gives them the first time, while other bakes wait for them."""
        path = self.path(key)
        if not path.exists():
            lock = path.with_suffix(".lock")
            with locked(lock):
                if not path.exists():
                    write_atomically(path, make())
                lock.unlink(missing_ok=True)
        return path.read_bytes()

    def get_files(self, key, make):
        """Like get(), for a step that gives a dictionary of file names and their bytes."""

        def archived():
            buffer = io.BytesIO()
            with zipfile.ZipFile(buffer, "w") as archive:
                for name, data in make().items():
                    archive.writestr(name, data)
            return buffer.getvalue()

        with zipfile.ZipFile(io.BytesIO(self.get(key, archived))) as archive:
            return {name: archive.read(name) for name in archive.namelist()}


def publish(output, files):
    """Writes the files whose contents have changed."""
    for name, data in files.items():
        path = output / name
        if not path.is_file() or path.read_bytes() != data:
            write_atomically(path, data)


def remove_others(output, names):
    for path in sorted(output.rglob("*"), reverse=True):
        if not path.is_dir():
            if path.relative_to(output).as_posix() not in names:
                path.unlink()
        elif not any(path.iterdir()):
            path.rmdir()
