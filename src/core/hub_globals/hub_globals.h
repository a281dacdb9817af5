#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/per_run.h"

class CharacterRewardItem;

namespace Hub {

/// The hub's shared state for one run (where the child came from, what an activity left for the pathway, the
/// grown-ups' unlock-all switch) and the two ways of changing hub scene. Nothing of it is saved.
class HubGlobals {
public:
    /// Each value's name is the name of its scene.
    enum class SceneNames {
        hub_boot,
        hub_main_menu,
        hub_parents,
        hub_filter_menu,
        hub_pathway_menu,
        StickerBookActivity,
        PaintingActivity
    };
    enum class MenuType { Pathway, Videos, Stories, Songs, Games, Stickerbook, Painting, Special, New, Debug };
    enum class ActivityType { Videos, Stories, Songs, Games };

    static inline const std::string PATH_CHARACTERS_FOR_PATHWAY =
        "Assets/_App/Assets Shared/Textures/Characters/Characters for Pathway";
    static const std::vector<std::string>& ALPHABET();

    static MenuType CurrentMenu() { return s_currentMenu; }
    static bool ProceedToNextActivity() { return s_proceed; }
    static bool IsActivityComplete() { return s_complete; }
    static bool IsStickerUnlocked() { return s_stickerUnlocked; }
    static inline PerRun<bool> IS_UNLOCKED_ALL{false};
    /// Declared for listeners; nothing raises it.
    static inline Event<std::string, CharacterRewardItem*> Event_UnlockStickerChoosen;

    static void SetCurrentMenu(MenuType menu) { s_currentMenu = menu; }
    static void ActivityCompleted() { s_complete = true; }
    static void ForceProceedToNextActivity() { s_proceed = true; }
    static void ResetActivityCompleted();
    static void UnlockAll() { IS_UNLOCKED_ALL = true; }

    /// The way back from an activity, by the current menu kind; `New` and `Debug` stay where they are.
    static void BackToMenu(bool proceed);
    /// Opens the pathway scene of a level counted from 0, after fading out all but the effects.
    static void LoadPathwayMenu(int level);
    /// The scene that `BackToMenu` opens for a menu kind, or empty for none; `pathwayLevel` picks the pathway's.
    static std::string BackToMenuScene(MenuType menu, int pathwayLevel);
    static std::string PathwaySceneName(int level);
    static std::string GetSceneSuffix() { return ""; }
    static std::string SceneName(SceneNames scene);

    static bool CheckInternetConnection();
    /// True for the region "gb" in any case, and when the region cannot be told.
    static bool IsLocalUK();
    static bool IsLocalUK(const std::string& region);

    static void CheckZivavevuviAreUnlocked(const std::vector<std::string>& numbers);
    static void CheckTallycubeIsUnlocked(const std::string& number);
    /// Removes every entry equal to `letter`.
    static std::vector<std::string> ChooseSafeDistractoryLetters(const std::string& letter, const std::string& list);
    /// Removes the first entry equal to `letter`.
    static std::vector<std::string> ChooseSafeFavouriteThings(const std::string& letter, const std::string& list);

    /// Starts a single-mode scene load and hands it to the loading overlay; tests may watch the names.
    static void LoadScene(const std::string& name);
    static inline Event<std::string> Event_SceneRequested;

private:
    static inline PerRun<MenuType> s_currentMenu{MenuType::Pathway};
    static inline PerRun<bool> s_proceed{false}, s_complete{false}, s_stickerUnlocked{false};
};

}  // namespace Hub
