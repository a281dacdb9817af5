"""The content asset of each of the hundred characters: its number, as a number and as text.

Their pictures (poses, stickers, numerals, line art, silhouettes) are drawn from the figures themselves and named here
once they are drawn.
"""
from kit import write

entries = [f"character_{n:03}: {{type: CharacterGameAsset, m_number: {n}, m_numberString: '{n}'}}" for n in range(1, 101)]
write("game/characters.assets.yaml", "\n".join(entries) + "\n")
