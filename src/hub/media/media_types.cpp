/*
 * Registers the media types in one call, which RegisterHubTypes makes before it registers its own.
 */
#include "hub/media/media_types.h"

#include "engine/content/registry.h"
#include "engine/video/media_stream_player.h"
#include "hub/media/media_library.h"
#include "hub/media/offline_popup.h"
#include "hub/media/simple_video_player.h"
#include "hub/media/video_player_manager.h"
#include "hub/media/video_trailer.h"
#include "hub/media/video_player_vimeo_manager.h"
#include "hub/media/vimeo_player.h"

void RegisterMediaTypes() {
    using namespace Hub;
    // A new media type that content should create belongs in this list, with its header included
    // above.
    REGISTER_TYPES(MediaStreamPlayer, MediaLibrary, VimeoPlayer, VideoPlayerVimeoManager, VideoPlayerManager,
                   UIVideoPlayer, VideoTrailer, OfflinePopup, MenuNotInternet, ModalManager, LoadStoryManager, TestVideo,
                   VimeoTest, SimpleVideoPlayer);
}
