#pragma once

#include <string>

#include "engine/scene/component.h"

class Button;
class Text;
class UIWindow;

/// Asks a grown-up to rate the game in its store: a title, a message and three buttons (rate now, later, never).
class RateDialog : public Component {
public:
    struct Texts {
        std::string title, message, rate, postpone, reject;
    };

    void Bind(Fields& fields) override;

    /// The store page that the rate button opens; with none the button is shown disabled.
    void Init(std::string storeAddress, Texts texts);
    /// Shows it at once, whatever the dialog's own conditions.
    void ForceShow();
    bool shown() const;
    const Texts& texts() const { return m_texts; }
    const std::string& storeAddress() const { return m_address; }

    void UE_Rate();
    void UE_Postpone();
    void UE_Reject();

private:
    void OnWake() override;

    Ref<UIWindow> _window;
    Ref<Text> _title, _message, _rateLabel, _postponeLabel, _rejectLabel;
    Ref<Button> _rateButton;

    std::string m_address;
    Texts m_texts;
};
