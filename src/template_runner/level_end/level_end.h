#pragma once

#include "platform/component.h"

class Label;
class LevelEndObject;
class Mesh;
class Rect;
template <class T>
class Factory;

/// One row of the box run.
class LevelEndPart : public Component {
public:
    using Factory = ::Factory<LevelEndPart>;

    static void Describe(Fields<LevelEndPart>& fields);

    void Init(float count, int index);
    /// Of the row before this one: the last that a player who stops here has passed.
    int GetIndex() const { return _index - 1; }
    Ref<SceneObject> HighScoreTransform() const { return _highScoreTransform; }

private:
    std::vector<Ref<LevelEndObject>> _levelEndObjects;
    Ref<SceneObject> _highScoreTransform;

    int _index = 0;
};

/// Lays out the box run that ends a template level, and marks the furthest row ever passed.
class LevelEnd : public Component {
public:
    static void Describe(Fields<LevelEnd>& fields);
    void Construct(Ref<LevelEndPart::Factory> partFactory) { _partFactory = partFactory; }

    /// True for a new record, which is stored and marked.
    bool CheckHighScore(int index);
    /// -1 when there is none.
    int GetHighScoreIndex() const;

private:
    void OnFirstFrame() override;
    void addPart(int index, float z);
    void place(SceneObject& object, float z) const;
    void showHighScore();

    float _zOffset = 0;
    float _zRewardOffset = 0;
    /// For each row, the shots that one of its boxes takes.
    std::vector<int> _boxValues;
    Ref<SceneObject> _reward;
    Ref<Mesh> _roadRenderer;
    Ref<Rect> _multiplierTextCanvas;
    Ref<Label> _multiplierTMPText;
    Ref<SceneObject> _highScore;

    Ref<LevelEndPart::Factory> _partFactory;
    std::vector<Ref<LevelEndPart>> _createdLevelEnds;
    int _highScoreIndex = -1;
};
