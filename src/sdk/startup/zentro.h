#pragma once

#include <string>

#include "platform/event.h"

/// Starts the outside services once per run: mediation and consent, then social and attribution, then the ads.
namespace Karvel::Zentro {

/// Begins the automatic start, if the settings ask for one.
void AfterSceneLoad();
/// The start for settings that do not.
void Initialize();
bool isInitialized();
/// Raised once, before the ads start.
Event<>& OnZentroInitialized();

void SetUserId(const std::string& userId);

}  // namespace Karvel::Zentro
