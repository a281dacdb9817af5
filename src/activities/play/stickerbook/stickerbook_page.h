#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

/// One page of the sticker book: a level's friends, one friend's stickers, or the seasonal stickers. The book shows
/// one at a time and throws it away when the child turns to another.
class StickerbookPage : public Component {
public:
    /// A tile was tapped: the friend's number as text and how many stickers the friend has.
    Event<std::string, int> EVENT_BUTTON_CLICK;
    /// The tiles are built and showing.
    Event<> EVENT_READY;

    virtual void Init([[maybe_unused]] const std::string& key) {}
    virtual void Show() {}
    virtual void Hide() {}
    virtual void PlayHelpVO() {}
    /// Where the hint hand may point, in world space.
    virtual std::vector<Vec3> GetButtonPositions() { return {}; }

    bool hidden() const { return m_hidden; }

protected:
    bool m_hidden = true;
};
