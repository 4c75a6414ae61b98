// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/buttons.h"
#include "controls/colors.h"
#include "controls/fonts.h"
#include "controls/form.h"
#include "controls/keycodes.h"
#include "controls/label.h"
#include "controls/line.h"
#include "controls/picture.h"
#include "controls/properties.h"
#include "controls/shape.h"
#include "controls/textbox.h"
#include "controls/timer.h"
#include "support/close_request.h"
#include "support/paint_counter.h"

#include <QKeyEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// One of each painted control, shown on a window of its own.
struct PaintedControls {
    QWidget window;
    Label* label = new Label(&window, "label", {0, 0, 1500, 600}, "A");
    Shape* shape = new Shape(&window, "shape", {0, 900, 1500, 600});
    Line* line = new Line(&window, "line", QLine(0, 1800, 1500, 1800), 2);
    PushButton* button = new PushButton(&window, "button", {0, 2100, 1500, 600}, "OK");
    TextBox* box = new TextBox(&window, "box", {0, 3000, 1500, 600});
    Picture* picture = new Picture(&window, "picture", {0, 3900, 1500, 600});
};

// Sets a property of one control, to the value it already has or to a new one.
using PropertySetter = std::function<void(PaintedControls&, bool altered)>;

QColor pick(bool altered, const QColor& current) { return altered ? Colors::HoverGreen : current; }

void typeKey(QWidget* widget, int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
}

// The style's own painting, with the identity of the palette that each push button bevel is
// painted with, the key under which Fusion caches that bevel.
class BevelRecorder : public QProxyStyle {
public:
    BevelRecorder()
        : QProxyStyle("Fusion")
    {
    }

    mutable QList<qint64> paletteKeys;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_PushButtonBevel)
            paletteKeys.append(option->palette.cacheKey());
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// A window with a text box that has the focus, counting its Unloads and the box's losses of
// the focus as its handlers.
class FocusedWindow : public Form {
public:
    FocusedWindow()
        : Form("frmTest", {3000, 2000})
    {
        setTitleButtons(TitleButtons::CloseOnly);
        connect(box, &TextBox::LostFocus, this, [this] { ++lostFocus; });
    }

    bool showWithFocus()
    {
        show();
        activateWindow();
        box->setFocus();
        return QTest::qWaitForWindowActive(this) && box->hasFocus();
    }

    void Form_Unload(bool&) override { ++unloads; }

    TextBox* box = new TextBox(client(), "txtTest", {0, 0, 1500, 400});
    int unloads = 0;
    int lostFocus = 0;
};

// A button in the colours and font of one of the game's buttons; an invalid colour leaves the
// style's own.
PushButton* gameButton(QWidget* window, const QColor& face, const QColor& caption, double points)
{
    auto* button = new OptionButton(window, "button", {0, 0, 2295, 435}, "NORMAL");
    button->setAutoExclusive(false);
    if (face.isValid())
        button->setBackColor(face);
    if (caption.isValid())
        button->setForeColor(caption);
    button->setFont(Fonts::rounded(points));
    return button;
}

// The colour of a button's caption as painted: of the pixels inside its face, the one least
// like the face.
QColor paintedCaption(QWidget* button, const QColor& face)
{
    const QImage look = button->grab().toImage();
    const auto unlikeness = [&face](const QColor& seen) {
        return qAbs(seen.red() - face.red()) + qAbs(seen.green() - face.green()) + qAbs(seen.blue() - face.blue());
    };
    QColor caption = face;
    for (int y = 6; y < look.height() - 6; ++y) {
        for (int x = 6; x < look.width() - 6; ++x) {
            const QColor seen = look.pixelColor(x, y);
            if (unlikeness(seen) > unlikeness(caption))
                caption = seen;
        }
    }
    return caption;
}

// Whether two looks of a button differ all along its top and left sides within a band of
// insets: of every two neighbouring places along each side, one differs somewhere in the band.
bool differAlongTopAndLeft(const QImage& one, const QImage& other, int from, int to)
{
    const auto differs = [&](int along, bool top) {
        for (int inset = from; inset <= to; ++inset) {
            const QPoint place = top ? QPoint(along, inset) : QPoint(inset, along);
            if (one.pixel(place) != other.pixel(place))
                return true;
        }
        return false;
    };
    for (int x = to + 1; x + 1 < one.width() - to - 1; ++x) {
        if (!differs(x, true) && !differs(x + 1, true))
            return false;
    }
    for (int y = to + 1; y + 1 < one.height() - to - 1; ++y) {
        if (!differs(y, false) && !differs(y + 1, false))
            return false;
    }
    return true;
}

// Sets a box's value from code as the row asks, and compares the Clicks that it ran.
template <class Box>
void compareClicksOfSettingTheValue(const QString& caption)
{
    QFETCH(bool, ticked);
    QFETCH(bool, value);
    QFETCH(bool, enabled);
    QFETCH(int, clicks);
    Box box(nullptr, "box", {0, 0, 1500, 600}, caption);
    box.setValue(ticked);
    box.setEnabled(enabled);
    QSignalSpy spy(&box, &Box::Click);

    box.setValue(value);

    QCOMPARE(spy.count(), clicks);
    QCOMPARE(box.value(), value);
}

// Counts the changes of its tip that Qt tells a control of.
class TipChanges : public QObject {
public:
    explicit TipChanges(QWidget* control) { control->installEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTipChange)
            ++count;
        return false;
    }
};

// A control of one kind and its own setTip.
struct TippedControl {
    QWidget* widget;
    std::function<void(const QString&)> setTip;
};
using MakeTipped = std::function<TippedControl(QWidget* window)>;

template <class Kind>
TippedControl tipped(Kind* control)
{
    return {control, [control](const QString& tip) { control->setTip(tip); }};
}

}

Q_DECLARE_METATYPE(PropertySetter)
Q_DECLARE_METATYPE(MakeTipped)

class TestControls : public QObject {
    Q_OBJECT
private slots:
    void unchangedValueRepaintsNothing_data();
    void unchangedValueRepaintsNothing();
    void enablingRunningTimerKeepsItsRhythm();
    void labelDoubleClickGivesOneClickAndOneDblClick();
    void labelShowsMarkupAsPlainText();
    void labelGreysOnlyWhenItselfDisabled();
    void okButtonValueRunsClickWhileDisabled();
    void enterPressesTheFocusedButton();
    void alikeButtonsShareTheirBevels();
    void captionWearsTheButtonsOwnState_data();
    void captionWearsTheButtonsOwnState();
    void chosenAndFocusedShowOnEveryColour_data();
    void chosenAndFocusedShowOnEveryColour();
    void windowsShareOneIcon();
    void windowDeletedWhileItsTextBoxHasTheFocus();
    void disabledWindowIgnoresItsCloseBox_data();
    void disabledWindowIgnoresItsCloseBox();
    void checkBoxValueRunsClickOnlyWhenAltered_data();
    void checkBoxValueRunsClickOnlyWhenAltered();
    void toggleButtonValueRunsClickOnlyWhenAltered_data();
    void toggleButtonValueRunsClickOnlyWhenAltered();
    void pictureClickNeedsTheReleaseOnIt();
    void pictureIsStretchedToItsSize();
    void textBoxKeyPressFiltersTypedKeys_data();
    void textBoxKeyPressFiltersTypedKeys();
    void textBoxEditingKeysSkipKeyPress();
    void keyCodesAreWindows1252_data();
    void keyCodesAreWindows1252();
    void ownFlagsIgnoreTheWindowsState_data();
    void ownFlagsIgnoreTheWindowsState();
    void aTipSetAgainIsNoChange_data();
    void aTipSetAgainIsNoChange();
};

void TestControls::unchangedValueRepaintsNothing_data()
{
    QTest::addColumn<PropertySetter>("set");
    QTest::newRow("label caption") << PropertySetter([](PaintedControls& c, bool altered) {
        c.label->setCaption(altered ? "B" : c.label->caption());
    });
    QTest::newRow("label back colour") << PropertySetter([](PaintedControls& c, bool altered) {
        c.label->setBackColor(pick(altered, c.label->backColor()));
    });
    QTest::newRow("label fore colour") << PropertySetter([](PaintedControls& c, bool altered) {
        c.label->setForeColor(pick(altered, c.label->foreColor()));
    });
    QTest::newRow("label border") << PropertySetter([](PaintedControls& c, bool altered) {
        c.label->setBorder(altered != c.label->hasBorder());
    });
    QTest::newRow("shape fill") << PropertySetter([](PaintedControls& c, bool altered) {
        c.shape->setFillColor(pick(altered, c.shape->fillColor()));
    });
    QTest::newRow("shape border colour") << PropertySetter([](PaintedControls& c, bool altered) {
        c.shape->setBorderColor(pick(altered, c.shape->borderColor()));
    });
    QTest::newRow("shape border width") << PropertySetter([](PaintedControls& c, bool altered) {
        c.shape->setBorderWidth(altered ? 3 : c.shape->borderWidth());
    });
    QTest::newRow("line colour") << PropertySetter([](PaintedControls& c, bool altered) {
        c.line->setColor(pick(altered, c.line->color()));
    });
    QTest::newRow("line ends") << PropertySetter([](PaintedControls& c, bool altered) {
        c.line->setEnds(altered ? QLine(0, 1800, 1200, 1800) : c.line->ends());
    });
    QTest::newRow("button back colour") << PropertySetter([](PaintedControls& c, bool altered) {
        c.button->setBackColor(pick(altered, c.button->backColor()));
    });
    QTest::newRow("text box back colour") << PropertySetter([](PaintedControls& c, bool altered) {
        c.box->setBackColor(pick(altered, c.box->backColor()));
    });
    QTest::newRow("picture border") << PropertySetter([](PaintedControls& c, bool altered) {
        c.picture->setBorder(altered != c.picture->hasBorder());
    });
    QTest::newRow("picture, a copy of the one shown") << PropertySetter([](PaintedControls& c, bool altered) {
        QImage other(4, 4, QImage::Format_RGB32);
        other.fill(Colors::HoverGreen);
        c.picture->setPicture(altered ? other : QImage(c.picture->picture()));
    });
}

void TestControls::unchangedValueRepaintsNothing()
{
    // A timer that writes the same value every tick must cost no repaint; a new value repaints.
    QFETCH(PropertySetter, set);
    PaintedControls controls;
    controls.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&controls.window));
    QCoreApplication::processEvents();
    PaintCounter paints;

    set(controls, false);
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 0);

    set(controls, true);
    QTRY_VERIFY(paints.count > 0);
}

void TestControls::enablingRunningTimerKeepsItsRhythm()
{
    // Arming a timer that already runs must not push its next tick further away.
    QObject owner;
    Timer timer(&owner, "timer", 1000000, true);
    auto* clock = timer.findChild<QTimer*>();
    QVERIFY(clock);
    // A precise clock reports its remaining time to the millisecond.
    clock->setTimerType(Qt::PreciseTimer);
    clock->start();
    QTest::qSleep(20);
    const int remainingBefore = clock->remainingTime();
    QVERIFY(remainingBefore < 1000000);

    timer.setEnabled(true);

    QVERIFY(timer.isEnabled());
    QVERIFY(clock->remainingTime() <= remainingBefore);
}

void TestControls::labelDoubleClickGivesOneClickAndOneDblClick()
{
    // A double-click on the banner must pass the turn once, not twice.
    QWidget window;
    auto* label = new Label(&window, "label", {0, 0, 1500, 600}, "Jugador 1");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(label, &Label::Click);
    QSignalSpy doubleClicks(label, &Label::DblClick);

    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, label->geometry().center());

    QCOMPARE(clicks.count(), 1);
    QCOMPARE(doubleClicks.count(), 1);

    // The next single click is a Click of its own.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, label->geometry().center(), 1000);
    QCOMPARE(clicks.count(), 2);
}

void TestControls::labelShowsMarkupAsPlainText()
{
    // A player's name that looks like markup shows as typed; as rich text "<b></b>" is blank.
    Label blank(nullptr, "blank", {0, 0, 1500, 600});
    Label markup(nullptr, "markup", {0, 0, 1500, 600}, "<b></b>");

    QVERIFY(markup.grab().toImage() != blank.grab().toImage());
}

void TestControls::labelGreysOnlyWhenItselfDisabled()
{
    // The board is disabled while a word dialog is open; its banner and status line keep their colours.
    QWidget window;
    auto* label = new Label(&window, "label", {0, 0, 1500, 600}, "JUGANDO...");
    label->setForeColor(RGB(0, 0, 192));
    const QImage normal = label->grab().toImage();

    window.setEnabled(false);
    QCOMPARE(label->grab().toImage(), normal);

    window.setEnabled(true);
    label->setEnabled(false);
    QVERIFY(label->grab().toImage() != normal);
}

void TestControls::okButtonValueRunsClickWhileDisabled()
{
    // The keyboard window presses OK by code while OK is disabled; the Click must still run.
    OkButton ok(nullptr, "cmdOk", {0, 0, 1500, 600}, "OK");
    ok.setEnabled(false);
    QSignalSpy clicks(&ok, &QPushButton::clicked);

    ok.setValue(false);
    QCOMPARE(clicks.count(), 0);
    ok.setValue(true);
    QCOMPARE(clicks.count(), 1);
}

void TestControls::enterPressesTheFocusedButton()
{
    // After a win the big button has the focus, and Enter must press it as Space does.
    PaintedControls controls;
    QSignalSpy clicks(controls.button, &QPushButton::clicked);
    QTest::keyClick(controls.button, Qt::Key_Return);
    QTest::keyClick(controls.button, Qt::Key_Space);
    QCOMPARE(clicks.count(), 2);
}

void TestControls::alikeButtonsShareTheirBevels()
{
    // Buttons of a dialog built afresh for each game paint their bevels under the same key as
    // the alike buttons of the dialog before, so that the style's cache of bevels does not grow
    // with every game.
    BevelRecorder style;
    for (int dialog = 1; dialog <= 2; ++dialog) {
        QWidget window;
        for (const QColor& color : {Colors::NormalBlue, Colors::HoverGreen}) {
            auto* button = new PushButton(&window, "button", {0, 0, 1500, 600}, "OK");
            button->setStyle(&style);
            button->setBackColor(color);
            button->grab();
        }
    }
    const QList<qint64>& keys = style.paletteKeys;
    QCOMPARE(keys.size(), 4);
    QCOMPARE(keys[2], keys[0]);
    QCOMPARE(keys[3], keys[1]);
    QVERIFY(keys[0] != keys[1]);
}

void TestControls::captionWearsTheButtonsOwnState_data()
{
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("caption");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("the board's OK, enabled after a disabled one: a white caption")
        << Colors::NormalBlue << Colors::White << 15.75 << true;
    QTest::newRow("the designer's box, disabled after an enabled one: a grey caption")
        << QColor() << QColor() << 8.25 << false;
}

void TestControls::captionWearsTheButtonsOwnState()
{
    // Alike buttons share the palette they paint with, but each paints its caption in the
    // colours of its own state, whichever state painted first.
    QFETCH(QColor, face);
    QFETCH(QColor, caption);
    QFETCH(double, points);
    QFETCH(bool, enabled);
    QWidget window;
    PushButton* before = gameButton(&window, face, caption, points);
    PushButton* button = gameButton(&window, face, caption, points);
    before->setEnabled(!enabled);
    button->setEnabled(enabled);
    before->grab();

    const QPalette::ColorGroup state = enabled ? QPalette::Active : QPalette::Disabled;
    QCOMPARE(paintedCaption(button, button->backColor()), button->palette().color(state, QPalette::ButtonText));
}

void TestControls::chosenAndFocusedShowOnEveryColour_data()
{
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("caption");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // A chosen button sinks in at its border; the focus mark lies inside that border.
    QTest::newRow("chosen on blue") << Colors::NormalBlue << Colors::White << false << 2 << 3;
    QTest::newRow("chosen on white") << Colors::White << Colors::Black << false << 2 << 3;
    QTest::newRow("chosen on green") << RGB(0, 255, 0) << Colors::Black << false << 2 << 3;
    QTest::newRow("chosen on black") << Colors::Black << Colors::White << false << 2 << 3;
    QTest::newRow("focused on blue") << Colors::NormalBlue << Colors::White << true << 4 << 5;
    QTest::newRow("focused on white") << Colors::White << Colors::Black << true << 4 << 5;
    QTest::newRow("focused on black") << Colors::Black << Colors::White << true << 4 << 5;
}

void TestControls::chosenAndFocusedShowOnEveryColour()
{
    // A chosen option or a ticked box sinks in, and the button with the focus shows its mark,
    // on any colour.
    QFETCH(QColor, face);
    QFETCH(QColor, caption);
    QFETCH(bool, focus);
    QFETCH(int, from);
    QFETCH(int, to);
    QWidget window;
    PushButton* button = gameButton(&window, face, caption, 12);
    PushButton* other = gameButton(&window, face, caption, 12);
    other->move(0, button->height());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    const QImage plain = button->grab().toImage();

    if (focus)
        button->setFocus();
    else
        button->setChecked(true);

    QVERIFY(differAlongTopAndLeft(button->grab().toImage(), plain, from, to));
}

void TestControls::windowsShareOneIcon()
{
    // Windows built apart wear the program's icon under one identity, under which Qt caches the
    // icon's pixmaps, so that the dialogs built for each game do not add to that cache.
    FocusedWindow first;
    FocusedWindow second;
    QVERIFY(!first.windowIcon().isNull());
    QCOMPARE(second.windowIcon().cacheKey(), first.windowIcon().cacheKey());
}

void TestControls::windowDeletedWhileItsTextBoxHasTheFocus()
{
    // Qt takes a window's controls down after the window's own part is gone: the text box's loss
    // of the focus then must run no handler of the window.
    int lostFocus = 0;
    auto* window = new FocusedWindow;
    QVERIFY(window->showWithFocus());
    QObject::connect(window->box, &TextBox::LostFocus, window, [&lostFocus] { ++lostFocus; });
    delete window;
    QCOMPARE(lostFocus, 0);
}

void TestControls::disabledWindowIgnoresItsCloseBox_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("byCode");
    QTest::addColumn<bool>("unloaded");
    QTest::newRow("the close box of an enabled window unloads it") << true << false << true;
    QTest::newRow("the close box of a disabled window does nothing") << false << false << false;
    QTest::newRow("a disabled window still unloads by code") << false << true << true;
}

void TestControls::disabledWindowIgnoresItsCloseBox()
{
    // A disabled window takes no input, the close request of its title bar included.
    QFETCH(bool, enabled);
    QFETCH(bool, byCode);
    QFETCH(bool, unloaded);
    FocusedWindow window;
    QSignalSpy reported(&window, &Form::Unloaded);
    QVERIFY(window.showWithFocus());
    window.setEnabled(enabled);
    QCOMPARE(byCode ? window.unload() : requestClose(window), unloaded);
    QCOMPARE(window.unloads, unloaded ? 1 : 0);
    QCOMPARE(reported.count(), unloaded ? 1 : 0);
}

void TestControls::checkBoxValueRunsClickOnlyWhenAltered_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("value");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");
    QTest::newRow("ticking an unticked box") << false << true << true << 1;
    QTest::newRow("unticking a ticked box") << true << false << true << 1;
    QTest::newRow("ticking a ticked box") << true << true << true << 0;
    QTest::newRow("unticking an unticked box") << false << false << true << 0;
    QTest::newRow("ticking a disabled box") << false << true << false << 1;
}

void TestControls::checkBoxValueRunsClickOnlyWhenAltered()
{
    // Code that sets a box runs its Click at once, enabled or not, but only on a change.
    compareClicksOfSettingTheValue<CheckBox>("VISIBLE");
}

void TestControls::toggleButtonValueRunsClickOnlyWhenAltered_data()
{
    checkBoxValueRunsClickOnlyWhenAltered_data();
}

void TestControls::toggleButtonValueRunsClickOnlyWhenAltered()
{
    // A box with a push button's look follows the same rule.
    compareClicksOfSettingTheValue<ToggleButton>("FONDOS OPACOS");
}

void TestControls::pictureClickNeedsTheReleaseOnIt()
{
    // A press on a picture is its MouseDown; only a release on it as well is a Click.
    QWidget window;
    auto* picture = new Picture(&window, "cmdGo", {0, 0, 495, 495});
    window.resize(200, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy downs(picture, &Picture::MouseDown);
    QSignalSpy clicks(picture, &Picture::Click);

    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, picture->geometry().center());
    QCOMPARE(downs.count(), 1);
    QCOMPARE(clicks.count(), 1);

    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, picture->geometry().center());
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, QPoint(150, 150));
    QCOMPARE(downs.count(), 2);
    QCOMPARE(clicks.count(), 1);
}

void TestControls::pictureIsStretchedToItsSize()
{
    // A picture fills its control whatever its own size: a 2 x 1 picture shows both halves.
    Picture control(nullptr, "Image1", {0, 0, 1500, 600});
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixelColor(0, 0, Colors::Black);
    picture.setPixelColor(1, 0, Colors::White);
    control.setPicture(picture);

    const QImage shown = control.grab().toImage();

    QCOMPARE(shown.pixelColor(5, shown.height() - 5), Colors::Black);
    QCOMPARE(shown.pixelColor(shown.width() - 5, 5), Colors::White);
}

void TestControls::textBoxKeyPressFiltersTypedKeys_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("replacement"); // -1 leaves the code as it came
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("codeSeen");
    QTest::newRow("a key passed on is typed") << "a" << -1 << "a" << int('a');
    QTest::newRow("code 0 drops the key") << "a" << 0 << "" << int('a');
    QTest::newRow("a replaced code types the replacement") << "a" << int('A') << "A" << int('a');
    QTest::newRow("Ñ arrives as 209") << "Ñ" << -1 << "Ñ" << 209;
    QTest::newRow("the euro sign arrives as 128") << "€" << -1 << "€" << 128;
    QTest::newRow("a character outside the set is dropped unseen") << "Ω" << -1 << "" << 0;
}

void TestControls::textBoxKeyPressFiltersTypedKeys()
{
    // The letter and phrase boxes filter keys by their Windows-1252 codes before anything is typed.
    QFETCH(QString, typed);
    QFETCH(int, replacement);
    QFETCH(QString, text);
    QFETCH(int, codeSeen);
    TextBox box(nullptr, "box", {0, 0, 1500, 600});
    int seen = 0;
    box.KeyPress = [&](int& code) {
        seen = code;
        if (replacement >= 0)
            code = replacement;
    };

    typeKey(&box, Qt::Key_unknown, typed);

    QCOMPARE(box.text(), text);
    QCOMPARE(seen, codeSeen);
}

void TestControls::textBoxEditingKeysSkipKeyPress()
{
    // Delete edits the box as usual; a key filter that drops unknown codes must not break it.
    TextBox box(nullptr, "box", {0, 0, 1500, 600});
    box.setText("AB");
    box.setCursorPosition(0);
    bool filtered = false;
    box.KeyPress = [&](int& code) {
        filtered = true;
        code = 0;
    };

    typeKey(&box, Qt::Key_Delete, "\x7f");

    QCOMPARE(box.text(), QString("B"));
    QVERIFY(!filtered);
}

void TestControls::keyCodesAreWindows1252_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::newRow("euro sign 128") << int(Qt::Key_unknown) << 0 << "€" << 128;
    QTest::newRow("Ñ 209") << int(Qt::Key_Ntilde) << int(Qt::ShiftModifier) << "Ñ" << 209;
    QTest::newRow("ñ 241") << int(Qt::Key_Ntilde) << 0 << "ñ" << 241;
    QTest::newRow("Enter 13") << int(Qt::Key_Return) << 0 << "\r" << 13;
    QTest::newRow("backspace 8") << int(Qt::Key_Backspace) << 0 << "\b" << 8;
    QTest::newRow("Ctrl+V 22") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16" << 22;
    QTest::newRow("an arrow types nothing") << int(Qt::Key_Left) << 0 << "" << 0;
    QTest::newRow("Delete types nothing") << int(Qt::Key_Delete) << 0 << "\x7f" << 0;
    QTest::newRow("a character outside the set has no code") << int(Qt::Key_unknown) << 0 << "Ω" << 0;
}

void TestControls::keyCodesAreWindows1252()
{
    // Every rule on typed keys is written in Windows-1252 codes.
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, code);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);

    QCOMPARE(KeyCodes::fromKeyEvent(event), code);
}

void TestControls::ownFlagsIgnoreTheWindowsState_data()
{
    QTest::addColumn<bool>("windowShown");
    QTest::addColumn<bool>("windowHiddenAgain");
    QTest::addColumn<bool>("windowEnabled");
    QTest::newRow("window never shown") << false << false << true;
    QTest::newRow("window disabled") << true << false << false;
    QTest::newRow("window hidden again") << true << true << true;
}

void TestControls::ownFlagsIgnoreTheWindowsState()
{
    // The game reads a control's own flags: a hidden or disabled window changes no answer.
    QFETCH(bool, windowShown);
    QFETCH(bool, windowHiddenAgain);
    QFETCH(bool, windowEnabled);
    QWidget window;
    auto* untouched = new Label(&window, "untouched", {0, 0, 1500, 600});
    auto* hidden = new Label(&window, "hidden", {0, 600, 1500, 600});
    auto* disabled = new Label(&window, "disabled", {0, 1200, 1500, 600});
    auto* shownAgain = new Label(&window, "shownAgain", {0, 1800, 1500, 600});
    hidden->hide();
    disabled->setEnabled(false);
    shownAgain->hide();
    shownAgain->show();
    if (windowShown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    if (windowHiddenAgain)
        window.hide();
    window.setEnabled(windowEnabled);

    QVERIFY(Visible(untouched));
    QVERIFY(!Visible(hidden));
    QVERIFY(Visible(shownAgain));
    QVERIFY(Enabled(untouched));
    QVERIFY(Enabled(hidden));
    QVERIFY(!Enabled(disabled));
}

void TestControls::aTipSetAgainIsNoChange_data()
{
    QTest::addColumn<MakeTipped>("make");
    QTest::newRow("label") << MakeTipped([](QWidget* w) { return tipped(new Label(w, "label", {})); });
    QTest::newRow("push button") << MakeTipped([](QWidget* w) { return tipped(new PushButton(w, "button", {})); });
    QTest::newRow("check box") << MakeTipped([](QWidget* w) { return tipped(new CheckBox(w, "box", {}, "A")); });
    QTest::newRow("text box") << MakeTipped([](QWidget* w) { return tipped(new TextBox(w, "text", {})); });
    QTest::newRow("picture") << MakeTipped([](QWidget* w) { return tipped(new Picture(w, "picture", {})); });
}

void TestControls::aTipSetAgainIsNoChange()
{
    // The banner's hover writes its tips at every move of the mouse: only a new tip reaches Qt.
    QFETCH(MakeTipped, make);
    QWidget window;
    const TippedControl control = make(&window);
    control.setTip(" Uno ");
    TipChanges changes(control.widget);

    control.setTip(" Uno ");
    QCOMPARE(changes.count, 0);

    control.setTip(" Dos ");
    QCOMPARE(changes.count, 1);
    QCOMPARE(control.widget->toolTip(), QString(" Dos "));
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
