/*
 * Each call here has no effect: hideKeys only forwards to two functions whose bodies are empty.
 */
#include "keyboard_link.h"

void KeyboardLink::showOverlay(bool) {}
void KeyboardLink::showKeyFrame(bool) {}

void KeyboardLink::hideKeys()
{
    showOverlay(false);
    showKeyFrame(false);
}

void KeyboardLink::enableAnswerKey(bool) {}
void KeyboardLink::takeFocus() {}
void KeyboardLink::RefreshKeyboardKeys() {}
void KeyboardLink::unloadWindow() {}
