#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/scene/maths.h"

class GameObject;

/// The cube characters' colours: of each cube by its colour number, of its highlight and cage, of the nine rows, of
/// one hundred's checkerboard and of every character's limbs.
class TallycubeGlobals {
public:
    enum class Tags { BLOCK_BODY, BLOCK_BODY_PROP, WOODS_BLOCK, WOODS_ITEM, WOODS_ITEM_STATIC, BLOCK_FEET, GROUND };
    enum class GameMode { Addition, Subtraction };
    enum class AnimationsTriggers { Idle, Celebration, Failed };
    enum class SceneNames { Scene_Woods_3D, Scene_Sumcraft, Scene_Rocket };
    enum class TutorialIndexes { Woods_Button, Woods_Block_Dragging, Sumcraft_Block_Dragging };

    static constexpr std::string_view LAYERMASK_BLOCK = "Block";
    static constexpr float RAY_LENGTH = 300;

    static const std::map<int, Color> TallycubeColors, TallycubeColorsGlow, TallycubeColorsCage;
    static const Color ZivavevuvIpecialTen;
    /// By nine-row, 0 to 2.
    static const std::map<int, Color> TallycubeNineColors, TallycubeNinetyColors, TallycubeNineColorsGlow;
    /// By parity, 0 or 1.
    static const std::map<int, Color> TallycubeOneHundredColors, TallycubeOneHundredGlowColors;
    /// By character number; the numbers left out have none.
    static const std::map<int, Color> TallycubeLimbColors;

    /// A cube's body colour; seventy shows its tens red. Unknown numbers log and give black.
    static Color GetColor(int tallycubeNum, int nineRow, bool tenAsRed = false);
    static Color GetColorGlow(int tallycubeNum, int nineRow);
    static Color GetColor100(int value);
    static Color GetColorGlow100(int value);
    static Color GetColorCage(int tallycubeNum, int nineRow);
    static Color GetColorLimb(int tallycubeId, int nineRow);
    /// The limbs a character is dressed in: its own colour, else that of the nearest number below that has one, so a
    /// decade's characters share their older friend's sleeves. Never logs for 1 to 100.
    static Color LimbColourFor(int tallycubeId);

    using IntGrid = std::vector<std::vector<int>>;
    using FlagGrid = std::vector<std::vector<bool>>;
    /// A level's numbers: at most ten, starting at 1, with no gaps.
    static bool CheckTallycubeData(const IntGrid& data);
    static int CountBlocks(const FlagGrid& data);
    static IntGrid ConvertBoolArrToInt(const FlagGrid& boolArr, int id);
    static FlagGrid ConvertIntArrToBool(const IntGrid& intArr);
    /// Tags the object and everything below it.
    static void AddTagRecursively(GameObject& object, std::string_view tag);
};
