#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Text;

/// Sets the fitted texts under it at one size, the largest that every one of them fits at, so that words side by
/// side, such as the two answers to a question, look alike in every language.
class TextSizeGroup : public Component {
public:
    void Bind(Fields& fields) override;
    /// Sizes the texts now, rather than at the end of the frame.
    void Refresh();

private:
    void OnLateUpdate() override { Refresh(); }

    struct Member {
        Ref<Text> text;
        float maxSize = 0;  // the text's own largest size, before the group limited it
    };
    std::vector<Member> m_members;
    std::string m_sized;
};
