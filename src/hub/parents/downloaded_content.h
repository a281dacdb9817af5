#pragma once

/// The game's cache of what it has downloaded, which may go at any time.
namespace DownloadedContent {

/// Empties the cache folder. Whatever holds saves, settings or paintings is left alone, even when the user's folders
/// put it inside the cache. The number of entries removed.
int Clear();

}  // namespace DownloadedContent
