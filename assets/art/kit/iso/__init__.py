"""The isometric kit from which the town, its shore and the title picture are drawn."""
