/*
 * Builds one row per step plus a progress bar, then keeps their states and the scroll position in
 * line with the manager. Row i stands for step i, so the manager's index picks the row directly. A
 * click goes to the manager's Claim; if that pays for the step, the manager's signal comes back to
 * UpdateData, which restyles the rows, moves the bar and scrolls to the current row.
 */
#include "live/battle_pass/battle_pass_popup_content_view.h"

#include "common/extensions/ui_extensions.h"
#include "common/signals/reward_signals.h"
#include "live/battle_pass/battle_pass_content_item.h"
#include "live/battle_pass/battle_pass_manager.h"
#include "live/battle_pass/battle_pass_progress_bar.h"
#include "platform/signal_bus.h"
#include "platform/tween.h"

void BattlePassPopupContentView::Describe(Fields<BattlePassPopupContentView>& fields) {
    fields.Add("_rowTemplate", &BattlePassPopupContentView::_rowTemplate)
        .Add("_barTemplate", &BattlePassPopupContentView::_barTemplate)
        .Add("_createContent", &BattlePassPopupContentView::_createContent)
        .Add("_scrollRect", &BattlePassPopupContentView::_scrollRect)
        .Add("_startContentRT", &BattlePassPopupContentView::_startContentRT)
        .Add("_contentRT", &BattlePassPopupContentView::_contentRT)
        .Add("_smoothTime", &BattlePassPopupContentView::_smoothTime);
}

void BattlePassPopupContentView::Construct(Ref<SignalBus> signalBus, Ref<BattlePassManager> manager,
                                           Ref<BattlePassItemData> data) {
    _manager = manager;
    _data = data;
    signalBus->Subscribe<BattlePassSetUpdateSignal>(this, &BattlePassPopupContentView::UpdateData);
}

void BattlePassPopupContentView::Create() {
    // Several entry points lead here, and a second run would append every row again.
    if (rowCount() > 0) return;
    for (const BattlePassStep& step : _data->Steps) {
        const Ref<BattlePassContentItem> row = Instantiate(_rowTemplate, _createContent);
        row->SetManager(_manager);
        row->SetData(step);
        row->OnFreeClick.Add(this, &BattlePassPopupContentView::OnFreeClick);
        row->OnPaidClick.Add(this, &BattlePassPopupContentView::OnPaidClick);
        _createdContents.push_back(row);
    }
    // Brings the layout up to date before createBar measures heights.
    Layout::Rebuild(_scrollRect->Content->Object());
    createBar();
}

void BattlePassPopupContentView::createBar() {
    _sliderProgressBar = Instantiate(_barTemplate, _createContent);
    BattlePassProgressBar& bar = *_sliderProgressBar;
    // CreateDot places the dots by these heights, so they are set first. A start of 200 and ten
    // rows of 150 give a content height of 1700.
    bar.StartHeight = _startContentRT->Height();
    bar.ItemHeight = _contentRT->Height();
    bar.ContentHeight = bar.StartHeight + bar.ItemHeight * rowCount();
    bar.CreateDot(rowCount(), _manager->GetStepLevelIndex());
}

void BattlePassPopupContentView::UpdateData() {
    using enum BattlePassButtonStateType;
    // The signal is followed from Construct on, so it can come before there are rows or a bar.
    if (rowCount() == 0) return;
    const int current = _manager->GetStepLevelIndex();
    for (int i = 0; i < rowCount(); ++i) {
        // Claimed outranks Ready. At index 3, rows 0 to 2 are claimed and row 3 is ready if the
        // keys suffice; once the ladder is finished, every row is claimed.
        const bool isClaimed = i < current || _manager->IsStepEnded();
        const bool isReady = i == current && _manager->HasEnoughKeyForCurrentStep();
        _createdContents[i]->ChangeState(isClaimed ? Claimed : isReady ? Ready : Default);
    }
    _sliderProgressBar->UpdateData(current);
    SelectItem(current);
}

void BattlePassPopupContentView::SelectItem(int index) {
    if (index < 0 || index >= rowCount()) return;
    for (const Ref<BattlePassContentItem>& row : _createdContents) row->UnSelected();
    _createdContents[index]->Selected();
    scrollTo(scrollPositionOf(index));
}

Vec2 BattlePassPopupContentView::scrollPositionOf(int index) const {
    if (index == 0) return Vec2(0);
    const Ref<Rect> row = _createdContents[index]->GetComponent<Rect>();
    const Vec2 snap = ScrollViewExtension::GetSnapToPositionToBringChildIntoView(*_scrollRect, *row);
    // Never negative, even for content shorter than the viewport, as clamp needs an upper bound
    // that is not below the lower. Content of 1700 in a viewport of 900 gives 800, where a larger
    // snap stops.
    const float end = std::max(0.f, _scrollRect->Content->Height() - _scrollRect->Viewport()->Height());
    return {snap.x, std::clamp(snap.y + 2 * _startContentRT->AnchoredPosition().y, 0.f, end)};
}

void BattlePassPopupContentView::scrollTo(Vec2 target) {
    // Stays off until the tween completes, so that dragging does not compete with it.
    _scrollRect->Vertical = false;
    _scroll.Kill();
    // Read after Kill, so a scroll that replaces another goes on from where that one stopped.
    const float startY = _scrollRect->Content->AnchoredPosition().y;
    _scroll = tween::Value(this, startY, target.y, _smoothTime, [this](float y) { _scrollRect->ScrollTo({0, y}); });
    _scroll.Ease(Ease::Linear).OnComplete([this, target] {
        _scrollRect->ScrollTo(target);
        _scrollRect->Vertical = true;
    });
}

// Free and paid rewards take the same path; the button's own item decides what is granted.
void BattlePassPopupContentView::OnFreeClick(Ref<BattlePassButton> button, bool isCheckNextStep) {
    _manager->Claim(button, isCheckNextStep);
}

void BattlePassPopupContentView::OnPaidClick(Ref<BattlePassButton> button, bool isCheckNextStep) {
    _manager->Claim(button, isCheckNextStep);
}
