/*
 * Averages the real frame time on every update and draws it as text while the session's flag is
 * set. Drawing is registered on enable and withdrawn on disable; the average keeps running while
 * hidden, so it is current when shown.
 */
#include "game/devtools/FPSDisplay.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "game/session/GameSession.h"

namespace skyrun {

void FPSDisplay::Toggle() {
    Session().fpsShown = !Session().fpsShown;
}

void FPSDisplay::OnEnable() {
    GUI::AddDrawer(this);
}

void FPSDisplay::OnDisable() {
    GUI::RemoveDrawer(this);
}

void FPSDisplay::Update() {
    if (Input::GetKeyDown(Key::Tab)) Toggle();
    const float frame = Time::unscaledDeltaTime();
    // Each frame closes a tenth of the gap: from 0.020 s, a 0.030 s frame gives 0.021 s. A NaN or
    // infinite frame is skipped because it would stay in the average for good.
    if (std::isfinite(frame)) deltaTime += (frame - deltaTime) * 0.1f;
}

std::string FPSDisplay::Format(float seconds) {
    char text[64] = {};
    if (!std::isfinite(seconds) || seconds <= 0.0f) return "\xE2\x80\x93 ms (\xE2\x80\x93 fps)";
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", seconds * 1000.0f, 1.0f / seconds);
    return text;
}

void FPSDisplay::OnGUI() {
    if (!Session().fpsShown) return;
    const int width = Screen::width();
    const int height = Screen::height();
    const int line = height * 2 / 100;
    GUIStyle style;
    style.fontSize = line;
    style.textColor = Color{0.0f, 0.0f, 0.5f, 1.0f};
    GUI::Label(Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(line)},
               Format(deltaTime), style);
}

}  // namespace skyrun
