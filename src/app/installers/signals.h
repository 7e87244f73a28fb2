#pragma once

class SignalBus;

/// These can be fired and heard in both scopes.
void DeclareProjectSignals(SignalBus& signals);
void DeclareGameSceneSignals(SignalBus& signals);
