/*
 * Turns the queued input of a frame into calls on handler components, and keeps the state that
 * must outlive a frame: the selection, the held directions and one slot per pointer. Process
 * drains the queue in order, then advances navigation repeat and refreshes the hover of an
 * unpressed mouse. Pointer input first updates position, raycast and hover, and only then presses
 * or releases, because those steps read the raycast just stored. Navigation goes to the selected
 * object instead and needs no raycast. The Inject calls only queue input, so their effects appear
 * when Process runs.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

EventSystem* EventSystem::Current() {
    UiSystem* s = UiSystem::Current();
    return s ? s->CurrentEventSystem() : nullptr;
}

// Awake must come before OnEnable and OnDisable, which use system_ without a null check. Queue and
// RaycastAll do check it, so before Awake they drop the input or return no hits.
void EventSystem::Awake() { system_ = &UiSystem::Get(); }
void EventSystem::OnEnable() { system_->AddEventSystem(this); }

void EventSystem::OnDisable() {
    system_->RemoveEventSystem(this);
    // Held directions and presses do not survive a disable.
    held_ = {};
    stick_ = {};
    // With no repeat direction remembered, the next held direction counts as new and moves at
    // once.
    repeatDirection_ = MoveDirection::None;
    // The slots are wiped without sending exit, up or end-drag events. The ids stay in
    // pointerIds_, which is harmless because lookups test inUse first.
    for (Pointer& p : pointers_) p = Pointer{};
}

void EventSystem::SetSelected(SceneObject* object, bool sendEvents) {
    if (selecting_) return;
    SceneObject* old = selected_.Get();
    if (object == old) return;
    // Set even when sendEvents is false. While it is set, a nested call returns at the top, so a
    // handler cannot change the selection halfway through.
    selecting_ = true;
    BaseEventData d;
    d.eventSystem = this;
    if (old && sendEvents) ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(d); });
    // Assigned between the two events: a deselect handler still reads the old object from
    // CurrentSelected, a select handler already reads the new one.
    selected_ = object;
    if (object && sendEvents) ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(d); });
    selecting_ = false;
}

void EventSystem::RaycastAll(Vec2 point, std::vector<RaycastResult>& out) const {
    out.clear();
    if (!system_) return;
    const auto& canvases = system_->CanvasesInOrder();
    // Walks the canvas list backwards so that the front-most canvas adds its hits first; TopHit
    // relies on this when it takes the first element.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (auto* r = (*it)->GetComponent<GraphicRaycaster>()) r->Raycast(point, out);
}

// Looks through all the hits, not just the top one, so a plain image lying over a button does not
// hide the button. It overwrites scratchHits_, the buffer TopHit also uses.
bool EventSystem::IsPointerOverInteractive(Vec2 point) const {
    RaycastAll(point, scratchHits_);
    for (const RaycastResult& hit : scratchHits_) {
        if (!hit.object || !hit.object->ActiveInHierarchy()) continue;
        auto* s = hit.object->GetComponentInParent<Selectable>();
        if (s && s->IsActiveAndEnabled() && s->IsInteractable()) return true;
    }
    return false;
}

// Answers from the hover stored by the last update and casts no new ray. An id without a slot in
// use, such as a lifted finger, gives false.
bool EventSystem::IsPointerOverUi(int pointerId) const {
    for (size_t i = 0; i < pointers_.size(); ++i)
        if (pointers_[i].inUse && pointerIds_[i] == pointerId) return pointers_[i].enterRef.Get() != nullptr;
    return false;
}

// ---------------------------------------------------------------- synthetic input

void EventSystem::Queue(const UiInput& in) {
    if (system_) system_->QueueInput(in);
}
// A tap goes straight to SendMove and leaves held_ alone, so it needs no release and never
// repeats.
void EventSystem::InjectNavigate(MoveDirection d) {
    UiInput in;
    in.kind = UiInput::Kind::NavigateTap;
    in.direction = d;
    Queue(in);
}
void EventSystem::InjectNavigateHold(MoveDirection d) {
    UiInput in;
    in.kind = UiInput::Kind::NavigatePress;
    in.direction = d;
    Queue(in);
}
// Leaves the input's source at its default, as InjectNavigateHold does, so both address the same
// entry of held_.
void EventSystem::InjectNavigateRelease(MoveDirection d) {
    UiInput in;
    in.kind = UiInput::Kind::NavigateRelease;
    in.direction = d;
    Queue(in);
}
// The deflection is kept until another stick input replaces it, so a tilted stick repeats like a
// held key.
void EventSystem::InjectStick(Vec2 v) {
    UiInput in;
    in.kind = UiInput::Kind::StickAxis;
    in.value = v;
    Queue(in);
}
void EventSystem::InjectSubmit() {
    UiInput in;
    in.kind = UiInput::Kind::Submit;
    Queue(in);
}
void EventSystem::InjectCancel() {
    UiInput in;
    in.kind = UiInput::Kind::Cancel;
    Queue(in);
}
void EventSystem::InjectPointerDown(Vec2 p, int id, PointerButton b) {
    UiInput in;
    in.kind = UiInput::Kind::PointerDown;
    in.position = p;
    in.pointerId = id;
    in.button = b;
    Queue(in);
}
void EventSystem::InjectPointerMove(Vec2 p, int id) {
    UiInput in;
    in.kind = UiInput::Kind::PointerMove;
    in.position = p;
    in.pointerId = id;
    Queue(in);
}
void EventSystem::InjectPointerUp(Vec2 p, int id, PointerButton b) {
    UiInput in;
    in.kind = UiInput::Kind::PointerUp;
    in.position = p;
    in.pointerId = id;
    in.button = b;
    Queue(in);
}
void EventSystem::InjectClick(Vec2 p, int id) {
    InjectPointerDown(p, id);
    InjectPointerUp(p, id);
}
void EventSystem::InjectScroll(Vec2 p, Vec2 notches) {
    UiInput in;
    in.kind = UiInput::Kind::Scroll;
    in.position = p;
    in.value = notches;
    Queue(in);
}

// ---------------------------------------------------------------- frame

void EventSystem::Process(const std::vector<UiInput>& input, float dt) {
    // The first selection takes focus when the system starts with nothing selected.
    if (!selected_.Get() && firstSelected_.Get() && !startedSelection_) SetSelected(firstSelected_.Get());
    // Set on the first call whether or not anything was selected. If the selection is lost later,
    // it is SendMove that brings back the first selection, on the next navigation.
    startedSelection_ = true;

    for (const UiInput& in : input) {
        switch (in.kind) {
            case UiInput::Kind::PointerDown: {
                Pointer& p = PointerFor(in.pointerId);
                // Moving first stores the raycast at the press point, which HandlePointerDown then
                // uses as its target.
                HandlePointerMove(p, in.position);
                HandlePointerDown(p, in);
                break;
            }
            case UiInput::Kind::PointerMove: HandlePointerMove(PointerFor(in.pointerId), in.position); break;
            case UiInput::Kind::PointerUp: {
                Pointer& p = PointerFor(in.pointerId);
                // Brings a drag and the raycast up to the release point before the release decides
                // whether this is a click.
                HandlePointerMove(p, in.position);
                HandlePointerUp(p, in);
                break;
            }
            case UiInput::Kind::Scroll: HandleScroll(in); break;
            case UiInput::Kind::NavigateTap: SendMove(in.direction); break;
            case UiInput::Kind::NavigatePress:
                // None has the value 4, while each source has four entries (0 to 3), so it must
                // not be used as an index.
                if (in.direction != MoveDirection::None) {
                    held_[static_cast<size_t>(in.source)][static_cast<size_t>(in.direction)] = true;
                    lastPressed_ = in.direction;
                    // A zero step sends the move for a new direction at once, so a press and
                    // release within the same frame still moves one step. Pressing a direction
                    // that is already repeating sends nothing extra.
                    StepNavigationRepeat(0);
                }
                break;
            case UiInput::Kind::NavigateRelease:
                if (in.direction != MoveDirection::None)
                    held_[static_cast<size_t>(in.source)][static_cast<size_t>(in.direction)] = false;
                break;
            case UiInput::Kind::StickAxis:
                stick_ = in.value;
                StepNavigationRepeat(0);
                break;
            case UiInput::Kind::Submit: SendSubmit(); break;
            case UiInput::Kind::Cancel: SendCancel(); break;
        }
    }
    StepNavigationRepeat(dt);
    // Hover follows the UI moving under a still mouse.
    for (size_t i = 0; i < pointers_.size(); ++i)
        if (pointers_[i].inUse && pointerIds_[i] == 0 && !pointers_[i].pressed) RefreshPointer(pointers_[i]);
}

// The latest press wins while any source still holds it, then the other held directions in a fixed
// order, then the stick. Hold Right and press Up: the result is Up; release Up and it is Right
// again, which counts as a new direction and moves at once.
MoveDirection EventSystem::HeldDirection() const {
    auto heldAnywhere = [&](MoveDirection d) {
        for (const auto& source : held_)
            if (source[static_cast<size_t>(d)]) return true;
        return false;
    };
    if (lastPressed_ != MoveDirection::None && heldAnywhere(lastPressed_)) return lastPressed_;
    for (MoveDirection d : {MoveDirection::Left, MoveDirection::Up, MoveDirection::Right, MoveDirection::Down})
        if (heldAnywhere(d)) return d;
    if (stick_.Magnitude() >= stickDeadZone) {
        // The larger axis decides, and a tie goes to the horizontal. A deflection of (0.6, -0.8)
        // has length 1, passes the default dead zone and gives Up.
        if (std::fabs(stick_.x) >= std::fabs(stick_.y)) return stick_.x < 0 ? MoveDirection::Left : MoveDirection::Right;
        return stick_.y < 0 ? MoveDirection::Up : MoveDirection::Down;
    }
    return MoveDirection::None;
}

// Sends at most one move per call. With the default delay of 0.5 and frames of 0.125 s, the press
// moves at once, the fourth later frame brings the timer to 0 and moves again, and from then on
// moveRepeatRate sets the pace.
void EventSystem::StepNavigationRepeat(float dt) {
    MoveDirection d = HeldDirection();
    if (d == MoveDirection::None) {
        repeatDirection_ = MoveDirection::None;
        return;
    }
    if (d != repeatDirection_) {
        repeatDirection_ = d;
        repeatTimer_ = moveRepeatDelay;
        repeatFresh_ = true;
        SendMove(d);
        return;
    }
    // The frame a direction was first pressed does not count towards its delay.
    if (repeatFresh_) {
        // A zero step from the input loop keeps the mark; the step with real time at the end of
        // Process clears it and returns before the countdown.
        repeatFresh_ = dt <= 0;
        if (dt > 0) return;
    }
    repeatTimer_ -= dt;
    if (repeatTimer_ <= 0) {
        // Adding to the timer, rather than setting it, carries the overshoot into the next
        // interval. The floor of 0.01 keeps a zero or negative rate from leaving the timer expired
        // for good.
        repeatTimer_ += std::max(moveRepeatRate, 0.01f);
        SendMove(d);
    }
}

void EventSystem::SendMove(MoveDirection d) {
    if (!sendNavigationEvents || d == MoveDirection::None) return;
    SceneObject* target = selected_.Get();
    // This input is spent on gaining focus: no move event follows, so the first selection is not
    // skipped.
    if (!target) {
        // Nothing focused yet: the first press of a direction focuses the first selection.
        if (SceneObject* first = firstSelected_.Get(); first && first->ActiveInHierarchy()) SetSelected(first);
        return;
    }
    AxisEventData e;
    e.eventSystem = this;
    e.moveDir = d;
    e.moveVector = DirectionVector(d);
    for (SceneObject* o = target; o; o = o->GetTransform().Parent() ? &o->GetTransform().Parent()->Owner() : nullptr) {
        ExecuteEvents::Execute<IMoveHandler>(o, [&](IMoveHandler& h) {
            // Execute visits every matching component of the object, so the test is repeated here
            // to stop a second component from handling a used event. The loop outside stops the
            // climb to the parents.
            if (!e.used) h.OnMove(e);
        });
        if (e.used) break;
    }
}

// Unlike a move, submit does not climb to the parents. With nothing selected, Execute gets null
// and delivers nothing; SendCancel works the same way.
void EventSystem::SendSubmit() {
    if (!sendNavigationEvents) return;
    BaseEventData e;
    e.eventSystem = this;
    ExecuteEvents::Execute<ISubmitHandler>(selected_.Get(), [&](ISubmitHandler& h) { h.OnSubmit(e); });
}

void EventSystem::SendCancel() {
    if (!sendNavigationEvents) return;
    BaseEventData e;
    e.eventSystem = this;
    ExecuteEvents::Execute<ICancelHandler>(selected_.Get(), [&](ICancelHandler& h) { h.OnCancel(e); });
}

// ---------------------------------------------------------------- pointers

EventSystem::Pointer& EventSystem::PointerFor(int id) {
    for (size_t i = 0; i < pointers_.size(); ++i)
        if (pointers_[i].inUse && pointerIds_[i] == id) return pointers_[i];
    for (size_t i = 0; i < pointers_.size(); ++i) {
        if (!pointers_[i].inUse) {
            // Starts from a blank slot so that hover, press and position of an earlier pointer do
            // not carry over. The position is then zero, so the first move reports a delta as
            // large as the position itself.
            pointers_[i] = Pointer{};
            pointers_[i].inUse = true;
            pointers_[i].data.pointerId = id;
            pointers_[i].data.eventSystem = this;
            pointerIds_[i] = id;
            return pointers_[i];
        }
    }
    return pointers_.back();  // more touches than slots: the last slot is shared
}

RaycastResult EventSystem::TopHit(Vec2 point) {
    RaycastAll(point, scratchHits_);
    return scratchHits_.empty() ? RaycastResult{} : scratchHits_.front();
}

// Handlers read raw pointers, while the slot keeps refs. A changed ref reaches handlers only after
// the next Sync, which also clears the used flag left by the previous event.
void EventSystem::Sync(Pointer& p) {
    PointerEventData& d = p.data;
    d.eventSystem = this;
    d.used = false;
    d.pointerEnter = p.enterRef.Get();
    d.pointerPress = p.pressRef.Get();
    d.rawPointerPress = p.rawPressRef.Get();
    d.pointerClick = p.clickRef.Get();
    d.pointerDrag = p.dragRef.Get();
}

// Compares the old and new chains from the object up to the root, and notifies only the
// difference. Moving from button A to button B in one panel sends exit to A and enter to B; the
// panel, in both chains, gets neither.
void EventSystem::UpdateHover(Pointer& p, SceneObject* newEnter) {
    scratchChain_.clear();
    for (SceneObject* o = newEnter; o; o = o->GetTransform().Parent() ? &o->GetTransform().Parent()->Owner() : nullptr)
        scratchChain_.push_back(o);
    // The length test also notices an object that moved to another depth, and a lost object that
    // leaves old parents still waiting for their exit.
    bool same = p.enterRef.Get() == newEnter && p.hovered.size() == scratchChain_.size();
    if (same) return;
    p.enterRef = newEnter;
    Sync(p);
    for (const Ref<SceneObject>& h : p.hovered) {
        SceneObject* o = h.Get();
        if (!o || std::find(scratchChain_.begin(), scratchChain_.end(), o) != scratchChain_.end()) continue;
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.OnPointerExit(p.data); });
    }
    for (SceneObject* o : scratchChain_) {
        bool was = std::any_of(p.hovered.begin(), p.hovered.end(), [o](const Ref<SceneObject>& h) { return h.Get() == o; });
        if (!was) ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& x) { x.OnPointerEnter(p.data); });
    }
    // Replaced only after the events, since both loops above compare against the old list.
    p.hovered.clear();
    for (SceneObject* o : scratchChain_) p.hovered.emplace_back(o);
}

// Updates hover at the stored position without touching delta or drag state, as the pointer itself
// has not moved.
void EventSystem::RefreshPointer(Pointer& p) {
    RaycastResult hit = TopHit(p.data.position);
    p.data.pointerCurrentRaycast = hit;
    UpdateHover(p, hit.object);
}

void EventSystem::HandlePointerMove(Pointer& p, Vec2 pos) {
    PointerEventData& d = p.data;
    d.delta = pos - d.position;
    d.position = pos;
    RaycastResult hit = TopHit(pos);
    d.pointerCurrentRaycast = hit;
    UpdateHover(p, hit.object);
    if (!p.pressed) return;
    SceneObject* drag = p.dragRef.Get();
    if (!drag) return;
    Sync(p);
    if (!d.dragging) {
        float travelled = (pos - d.pressPosition).SqrMagnitude();
        // Compares squares to avoid a root. With the default threshold of 10, a move of (6, 8)
        // gives 100 and starts the drag, while (6, 7) gives 85 and waits.
        if (d.useDragThreshold && travelled < dragThreshold * dragThreshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
    }
    // Applies when a button inside a scroll view is dragged: the button gets its up event and the
    // view takes the drag. A control that handles both press and drag itself keeps its press.
    if (SceneObject* press = p.pressRef.Get(); press && press != drag) {
        // A drag takes over the press: the pressed control is released and will not click.
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        p.pressRef.Reset();
        p.rawPressRef.Reset();
    }
    // Synced again because the press refs may just have been reset and a handler may have used the
    // event.
    Sync(p);
    ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::HandlePointerDown(Pointer& p, const UiInput& in) {
    if (in.button != PointerButton::Left || p.pressed) return;
    PointerEventData& d = p.data;
    d.button = in.button;
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    // Restored for each press, before the potential-drag handlers run, because one of them may
    // have turned it off for the previous press.
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    p.pressed = true;
    SceneObject* over = d.pointerCurrentRaycast.object;

    // Pressing anything but the selection (or empty space) lets go of the selection.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.Get()) SetSelected(nullptr);

    Sync(p);
    SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    SceneObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // An object that handles clicks but not presses still counts as pressed, so it appears as
    // pointerPress in later events.
    if (!pressed) pressed = click;
    p.pressRef = pressed;
    p.rawPressRef = over;
    p.clickRef = click;
    p.dragRef = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (SceneObject* drag = p.dragRef.Get()) {
        Sync(p);
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    }
}

void EventSystem::HandlePointerUp(Pointer& p, const UiInput& in) {
    if (in.button != PointerButton::Left) return;
    PointerEventData& d = p.data;
    if (p.pressed) {
        Sync(p);
        if (SceneObject* press = p.pressRef.Get())
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        // Compares the handlers found at press and release, not the objects hit. Pressing a
        // button's label and releasing over its icon is a click, because both lead up to the same
        // button.
        SceneObject* upClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(d.pointerCurrentRaycast.object);
        SceneObject* click = p.clickRef.Get();
        if (click && click == upClick && d.eligibleForClick)
            ExecuteEvents::Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
        if (SceneObject* drag = p.dragRef.Get(); drag && d.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    // Cleared only after the events, so an end-drag handler still sees dragging as true. This also
    // runs for a release without a press, which sends no press events.
    p.pressed = false;
    d.dragging = false;
    d.eligibleForClick = false;
    p.pressRef.Reset();
    p.rawPressRef.Reset();
    p.clickRef.Reset();
    p.dragRef.Reset();
    if (in.pointerId != 0) {
        // A lifted finger hovers nothing and frees its slot.
        UpdateHover(p, nullptr);
        p.inUse = false;
    }
}

void EventSystem::HandleScroll(const UiInput& in) {
    Pointer& mouse = PointerFor(0);
    // A negative pointer id means the input has no position of its own, so the last mouse position
    // is used.
    Vec2 at = in.pointerId < 0 ? mouse.data.position : in.position;
    RaycastResult hit = TopHit(at);
    Sync(mouse);
    mouse.data.scrollDelta = in.value;
    mouse.data.position = at;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit.object, [&](IScrollHandler& h) { h.OnScroll(mouse.data); });
    // The slot's data is reused for later mouse events, which must not report this scroll again.
    mouse.data.scrollDelta = {};
}

}  // namespace engine::ui
