"""The content asset of each of the hundred characters: its number, as a number and as text, its spoken number and its
catchphrases. The bake draws its pictures from the figure itself and names them in the asset."""
from kit import write

# The characters a child meets on the levels: each has a hello and catchphrases of its own.
MET = [*range(1, 33), 35, 36, 40, 45, 49, 50, 55, 60, 64, 70, 80, 81, 90, 100]
SHARED = [f"vo/characters_catchphrase_{i}" for i in range(1, 7)]


def entry(n):
    own = [f"vo/character_{n}_catchphrase_{i}" for i in (1, 2)] if n in MET else SHARED
    phrases = ", ".join(own)
    # While showing how its numeral is written, a character says the rhyme of the digit it begins with.
    rhyme = f"vo/tracing_digit_{str(n)[0]}"
    return (f"character_{n:03}: {{type: CharacterGameAsset, m_number: {n}, m_numberString: '{n}', "
            f"m_count: vo/number_{n}, m_catchphrases: [{phrases}], "
            f"m_letterTracingLipSyncData: {rhyme}, m_letterTracingLocalized: {rhyme}}}")


write("game/characters.assets.yaml", "\n".join(entry(n) for n in range(1, 101)) + "\n")
