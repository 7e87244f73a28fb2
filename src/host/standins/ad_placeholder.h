#pragma once

#include "platform/component.h"
#include "platform/event.h"

class Image;
class Label;

/// The card that stands for a full-screen ad. It holds the game while it counts down, and then closes by itself.
class AdPlaceholder : public Component {
public:
    static void Describe(Fields<AdPlaceholder>& fields);

    void Play(float seconds);
    /// Closes it before its end.
    void Skip() { close(false); }

    /// With whether it was watched to its end. The game is running again by then.
    Event<bool> OnClosed;

private:
    void OnUpdate() override;
    void close(bool isComplete);

    Ref<Label> _countdown;
    Ref<Image> _progress;

    float _seconds = 0;
    double _endsAt = 0;
    float _gameTimeScale = 1;
};
