/*
 * Turns SDL events into one FrameInput per frame. Add queues the events that have an effect;
 * NextFrame applies them in order and stops around each press, release or loss, so a frame holds
 * at most one of these and the rest wait for later frames. The input object lives on between
 * frames: held keys, touches and the mouse carry over, while typed text and touch deltas start
 * afresh.
 */
#include "platform/desktop/InputQueue.h"

#include <algorithm>
#include <optional>

#include <SDL.h>

namespace platform {
namespace {

using engine::Key;
using engine::Vector2;
using Phase = engine::Touch::Phase;

enum class Effect { None, Text, Move, Press, Release, Loss };

/// Stands for the mouse's press once the press has been lost.
constexpr int MouseTouchId = -1;

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
    }
    // SDL's codes for these keys are their characters, so they convert directly. A key without a
    // match gives nothing, and EffectOf then drops its events.
    if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9')) return Key{code};
    return std::nullopt;
}

Effect EffectOf(const SDL_Event& event) {
    const auto only = [](bool matters, Effect effect) { return matters ? effect : Effect::None; };
    switch (event.type) {
        case SDL_TEXTINPUT: return Effect::Text;
        case SDL_MOUSEMOTION:
        case SDL_FINGERMOTION: return Effect::Move;
        case SDL_FINGERDOWN: return Effect::Press;
        case SDL_FINGERUP: return Effect::Release;
        case SDL_MOUSEBUTTONDOWN: return only(event.button.button == SDL_BUTTON_LEFT, Effect::Press);
        case SDL_MOUSEBUTTONUP: return only(event.button.button == SDL_BUTTON_LEFT, Effect::Release);
        // Repeats are dropped, so a held key counts as one press.
        case SDL_KEYDOWN: return only(!event.key.repeat && KeyOf(event.key.keysym.sym), Effect::Press);
        case SDL_KEYUP: return only(KeyOf(event.key.keysym.sym).has_value(), Effect::Release);
        case SDL_WINDOWEVENT: return only(InputQueue::LosesPresses(event), Effect::Loss);
        default: return Effect::None;
    }
}

}  // namespace

// An upright 9:16 area in the middle, at full height, its width rounded up. For 1920x1080 pixels
// the width is (9720 + 15) / 16 = 608 and the origin's x is (1920 - 608) / 2 = 656. A narrower
// window gives its whole width; the floor of 1 covers an empty one.
engine::Viewport WindowLayout::GetViewport() const {
    const int height = std::max(1, pixelSize.y);
    const int width = std::max(1, std::min(pixelSize.x, (height * 9 + 15) / 16));
    return {{(pixelSize.x - width) / 2, 0}, {width, height}, pixelSize};
}

// Scales window points to pixels, turns y upwards and counts from the viewport's corner. With a
// 960x540 window of 1920x1080 pixels, (480, 270) becomes pixel (960, 540) and then (304, 540).
// Points beside the viewport are not clamped, so x can be negative.
Vector2 WindowLayout::ToGame(Vector2 windowPoint) const {
    const Vector2 pixel = windowPoint * Vector2(pixelSize) / glm::max(Vector2(windowSize), 1.0f);
    return Vector2(pixel.x, pixelSize.y - pixel.y) - Vector2(GetViewport().origin);
}

bool InputQueue::LosesPresses(const SDL_Event& event) {
    // Out of sight, the window can be let go of unseen, and hears no more of what its presses do.
    return event.type == SDL_WINDOWEVENT &&
           (event.window.event == SDL_WINDOWEVENT_HIDDEN || event.window.event == SDL_WINDOWEVENT_MINIMIZED);
}

InputQueue::InputQueue() = default;

InputQueue::~InputQueue() = default;

void InputQueue::Add(const SDL_Event& event) {
    if (EffectOf(event) != Effect::None) events.push_back(event);
}

const engine::FrameInput& InputQueue::NextFrame(float seconds, const WindowLayout& layout) {
    input.seconds = seconds;
    input.screenSize = layout.GetViewport().size;
    input.typedText.clear();
    AgeTouches();

    auto next = events.begin();
    // Down and up queued together take two frames, so a quick tap is still seen as pressed. Move,
    // move, up gives one frame with both moves and the next with the release.
    for (bool hasMoved = false; next != events.end();) {
        const auto effect = EffectOf(*next);
        const bool ends = effect == Effect::Release || effect == Effect::Loss;
        // What is dragged must arrive before it is dropped.
        if (ends && hasMoved) break;

        Apply(*next++, layout);
        if (ends || effect == Effect::Press) break;
        hasMoved |= effect == Effect::Move;
    }
    events.erase(events.begin(), next);
    return input;
}

void InputQueue::AgeTouches() {
    // Ended and cancelled touches have had their one frame and go now. The deltas of the others
    // return to zero because ApplyTouch adds to them.
    std::erase_if(input.touches,
                  [](const auto& touch) { return touch.phase == Phase::Ended || touch.phase == Phase::Canceled; });
    for (auto& touch : input.touches) {
        touch.phase = Phase::Stationary;
        touch.delta = {};
    }
}

void InputQueue::Apply(const SDL_Event& event, const WindowLayout& layout) {
    switch (event.type) {
        case SDL_TEXTINPUT: input.typedText += event.text.text; break;
        case SDL_MOUSEMOTION: input.mousePosition = layout.ToGame({event.motion.x, event.motion.y}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            input.mousePosition = layout.ToGame({event.button.x, event.button.y});
            input.isMouseHeld = event.type == SDL_MOUSEBUTTONDOWN;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: ApplyKey(event); break;
        case SDL_WINDOWEVENT: LosePresses(); break;
        default: ApplyTouch(event, layout);
    }
}

void InputQueue::LosePresses() {
    // Cancelled, not released: nothing is dropped or clicked where the pointer was last seen.
    for (auto& touch : input.touches) {
        if (touch.phase != Phase::Ended) touch.phase = Phase::Canceled;
    }
    // The mouse has no touch of its own, so a made-up one carries the cancellation; AgeTouches
    // removes it in the next frame.
    if (input.touches.empty() && input.isMouseHeld) {
        input.touches.push_back({MouseTouchId, Phase::Canceled, input.mousePosition});
    }
    input.isMouseHeld = false;
}

void InputQueue::ApplyKey(const SDL_Event& event) {
    // Add let in only keys that KeyOf knows, so there is a value.
    const Key key = KeyOf(event.key.keysym.sym).value();
    if (event.type == SDL_KEYDOWN) {
        input.heldKeys.insert(key);
    } else {
        input.heldKeys.erase(key);
    }
}

void InputQueue::ApplyTouch(const SDL_Event& event, const WindowLayout& layout) {
    const auto& finger = event.tfinger;
    const int id = static_cast<int>(finger.fingerId);
    // SDL gives finger positions as fractions of the window, while ToGame wants window points.
    const Vector2 position = layout.ToGame(Vector2(finger.x, finger.y) * Vector2(layout.windowSize));
    if (event.type == SDL_FINGERDOWN) return input.touches.push_back({id, Phase::Began, position});

    const auto touch = std::ranges::find(input.touches, id, &engine::Touch::id);
    // A finger whose touch was cancelled may still move or lift; it is ignored until it is put
    // down again.
    if (touch == input.touches.end()) return;

    // A press ends its frame, so Moved cannot overwrite Began here.
    touch->phase = event.type == SDL_FINGERUP ? Phase::Ended : Phase::Moved;
    // Steps within a frame add up: x going from 10 to 14 to 19 gives a delta of 9.
    touch->delta += position - touch->position;
    touch->position = position;
}

}  // namespace platform
