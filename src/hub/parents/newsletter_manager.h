#pragma once

#include <memory>

#include "engine/scene/component.h"

class Button;
class MailingList;
class TextField;

namespace Hub {

/// The newsletter sign-up: its button sends the address typed in its field to the configured mailing list, and the
/// outcome is logged. With no list configured, the field and button are shown disabled.
class NewsletterManager : public Component {
public:
    void Bind(Fields& fields) override;
    NewsletterManager();
    ~NewsletterManager() override;

    bool configured() const;
    /// Sign-ups sent that have not answered yet.
    int pending() const { return m_pending; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnClick();
    void Subscribed(bool error);

    Ref<Button> _btnNewsletter;
    Ref<TextField> _txtNewsletter;
    /// Shown when no mailing list is configured.
    Ref<GameObject> _notConfigured;

    std::unique_ptr<MailingList> m_list;
    int m_pending = 0;
};

}  // namespace Hub
