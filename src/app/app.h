#pragma once

class Engine;

/// Makes a bare engine into Whirlcord: its classes and its start-up hooks. The host calls Engine::Start afterwards.
void SetUpGame(Engine& engine);
