"""The asset catalogue service: every character's content asset under its number, for the pages and menus that look
characters up by number."""
from kit import write

catalogue = "\n".join(f"      - {{key: '{n}', asset: characters/game/character_{n:03}}}" for n in range(1, 101))
write("AssetManager.template.yaml", f"""name: AssetManager
components:
  AssetManager:
    _dontDestroyOnLoad: true
    _characterAssets:
{catalogue}
""")
