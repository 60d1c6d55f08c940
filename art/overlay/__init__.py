"""The pieces of the in-game interface picture; interface.py lays them out."""
