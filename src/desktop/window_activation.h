#pragma once

// Bringing the window to the front when a later start asks for it. Under Wayland a client may
// not take the focus on its own: the compositor grants it for an activation token
// (xdg-activation), which the launcher gives the process it starts in XDG_ACTIVATION_TOKEN. A
// later copy passes its token to the running one (desktop/single_instance.h), and the running
// one hands it to Qt, whose Wayland plugin (Qt 6.4) reads XDG_ACTIVATION_TOKEN when a window
// asks to be activated. Without a token, or where the compositor refuses it or knows no
// xdg-activation, the window is shown and asks for the focus: the compositor decides.

#include <QString>
#include <functional>

// The token this process was started with (empty without one): a later copy passes it on; the
// first copy leaves it to Qt for its own first window.
QString launchActivationToken();

// Runs raise (which shows the window and asks for its activation) with token offered to Qt;
// a token Qt did not use is withdrawn afterwards.
void raiseWithActivationToken(const QString& token, const std::function<void()>& raise);
