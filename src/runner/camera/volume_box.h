#pragma once

#include "runner/core/core_mono.h"

class ParticleSystem;

namespace quelbo::runner {

class CameraManager;

/// Starts its actions, each once, when a matching object collides with it or its ray hits something.
class VolumeBox : public CoreMono {
public:
    struct BaseAction {
        static void Describe(Fields<BaseAction>& fields);

        bool Enabled = false;
        int DelayStart = 0;
        /// After this many seconds every started action stops; below 0, never.
        float Duration = -1;
        bool isStarted = false;
    };
    struct ActionChangeCam : BaseAction {
        static void Describe(Fields<ActionChangeCam>& fields);

        std::string CamId;
        float AnimTime = 1;
    };
    struct ActionPlayParticle : BaseAction {
        static void Describe(Fields<ActionPlayParticle>& fields);

        Ref<ParticleSystem> Particle;
        float EmissionRate = 0;
        float defaultEmission = 0;
    };
    /// These two have no effect of their own; a subclass can give them one.
    struct ActionPlayTutorial : BaseAction {
        static void Describe(Fields<ActionPlayTutorial>& fields);

        std::string StepId;
    };
    struct ActionEndLevel : BaseAction {
        static void Describe(Fields<ActionEndLevel>& fields);

        bool Result = false;
    };

    static void Describe(Fields<VolumeBox>& fields);
    void Construct(Ref<CameraManager> camManager) { _camManager = camManager; }

    void OnUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    ContactType TypeOfContact = ContactType::TRIGGER_ENTER;
    Vec3 RayLengthAndDirection = kForward;
    ActionChangeCam ChangeCamera;
    ActionPlayTutorial PlayTutorial;
    ActionPlayParticle PlayParticle;
    ActionEndLevel EndLevel;
    /// Empty: any. A ray takes no notice of the tags.
    std::vector<std::string> Layers, Tags;

protected:
    /// Whether an action was started.
    virtual bool onContact(const ContactInfo& contact);
    virtual void startAction(BaseAction& action);
    virtual void stopAction(BaseAction& action);

private:
    std::array<BaseAction*, 4> actions() { return {&ChangeCamera, &PlayTutorial, &PlayParticle, &EndLevel}; }
    bool startActions();
    Routine stopActionsAfter(float seconds);

    Ref<CameraManager> _camManager;
};

}  // namespace quelbo::runner
