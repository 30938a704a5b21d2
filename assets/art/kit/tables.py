"""The design tables, read as the server reads them: a line of column names, then rows, with tabs between the cells.
Empty lines and lines that start with "#" are skipped, and nothing is quoted."""

from pathlib import Path

FOLDER = Path(__file__).resolve().parents[3] / "server" / "tables"


def rows(name):
    """Each row of the table as a dictionary by column name."""
    text = (FOLDER / f"{name}.tsv").read_text(encoding="utf-8").replace("\r", "")
    heading, *cells = (line.split("\t") for line in text.split("\n") if line and not line.startswith("#"))
    return [dict(zip(heading, row)) for row in cells]
