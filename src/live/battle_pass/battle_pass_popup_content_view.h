#pragma once

#include "platform/component.h"
#include "platform/tween/handle.h"

class BattlePassButton;
class BattlePassContentItem;
class BattlePassItemData;
class BattlePassManager;
class BattlePassProgressBar;
class Rect;
class ScrollView;
class SignalBus;

/// The ladder as a scroll list. It is built once, when it is first shown.
class BattlePassPopupContentView : public Component {
public:
    static void Describe(Fields<BattlePassPopupContentView>& fields);
    void Construct(Ref<SignalBus> signalBus, Ref<BattlePassManager> manager, Ref<BattlePassItemData> data);
    void OnCreate() override { Create(); }

    void Create();
    void Init() { Create(); }
    void LoadData() { Create(); }

    void UpdateData();
    /// Marks that row and scrolls to it.
    void SelectItem(int index);

    void OnFreeClick(Ref<BattlePassButton> button, bool isCheckNextStep);
    void OnPaidClick(Ref<BattlePassButton> button, bool isCheckNextStep);

private:
    int rowCount() const { return static_cast<int>(_createdContents.size()); }
    void createBar();
    Vec2 scrollPositionOf(int index) const;
    void scrollTo(Vec2 target);

    Ref<BattlePassContentItem> _rowTemplate;
    Ref<BattlePassProgressBar> _barTemplate;
    Ref<SceneObject> _createContent;
    Ref<ScrollView> _scrollRect;
    /// What stands above the first row.
    Ref<Rect> _startContentRT;
    /// As high as one row.
    Ref<Rect> _contentRT;
    float _smoothTime = 0.3f;

    Ref<BattlePassManager> _manager;
    Ref<BattlePassItemData> _data;
    std::vector<Ref<BattlePassContentItem>> _createdContents;
    Ref<BattlePassProgressBar> _sliderProgressBar;
    Tween _scroll;
};
