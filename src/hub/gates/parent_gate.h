#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

class Button;
class Image;
class Text;

namespace Hub {

/// The word gate: it shows a few words from a list, and a grown-up taps for each the digit of its place in the list.
class ParentGate : public Component {
public:
    Event<bool> Event_Success;
    Event<> Event_Close;

    void Bind(Fields& fields) override;

    void Show();
    void Hide(bool autoDestroy);
    void OnClickNumber(int num);
    void OnClickTextBox(int index);
    void OnCloseClick();

    Ref<GameObject> ModalBlock() const { return modalBlock; }
    const std::vector<int>& code() const { return codeValues; }
    const std::vector<int>& entered() const { return userCode; }
    bool judging() const { return isTestingCode; }
    /// For gates that are built in code.
    void SetWords(std::vector<std::string> words) { codes = std::move(words); }

    int codeLen = 4;
    float correctDuration = 2;  // seconds
    float wrongDuration = 1;    // seconds

private:
    void OnWake() override;
    void OnEnable() override;
    void ClearInput();
    void CheckCode();
    void Tint(Color color);
    void RaiseSuccess();

    Ref<Text> textCodeDisplay;
    std::vector<std::string> codes;
    std::vector<Ref<Text>> textBoxes;
    std::vector<Ref<Image>> boxImages;
    Color colorNormal{1, 1, 1, 1}, colorCorrect{0.22f, 0.76f, 0.42f, 1}, colorWrong{1, 0.36f, 0.45f, 1};
    Ref<GameObject> modalBlock;
    /// Closes the gate when tapped; the gate listens to it itself.
    Ref<Button> btnClose;
    std::vector<int> codeValues, userCode;
    int index = 0;
    bool isTestingCode = false;
};

}  // namespace Hub
