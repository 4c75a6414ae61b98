#include "board/keyboard_link.h"

void KeyboardLink::showOverlay(bool) {}
void KeyboardLink::showKeyFrame(bool) {}
void KeyboardLink::enableAnswerKey(bool) {}
void KeyboardLink::takeFocus() {}
void KeyboardLink::refreshKeys() {}
