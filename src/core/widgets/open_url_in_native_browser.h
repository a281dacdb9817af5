#pragma once

#include <string>

#include "engine/scene/component.h"

/// Opens a web page in the device's browser when its control is tapped; the scene binds the tap to `UE_OnClick`.
class OpenURLInNativeBrowser : public Component {
public:
    void Bind(Fields& fields) override;

    void UE_OnClick();
    /// Does nothing: the page always opens in the device's own browser, through `UE_OnClick`.
    void OpenNativeBrowser(const std::string& address);

    std::string url;
};
