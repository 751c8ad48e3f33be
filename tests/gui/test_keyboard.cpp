/*
 * Feeds hand-built key events straight into ClassKeyboard, with no window or event loop, and
 * checks what comes out. The first test runs a table of presses, each on a new object, and counts
 * the emitted signals with spies. The second keeps one object through a series of events, because
 * there the state left by the earlier event matters.
 */
#include "app/ClassKeyboard.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// One table row: the key press, the F2 state set beforehand and the expected outcome. The last two
// fields count only for "move" rows.
struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    bool f2;
    const char* expected; // signal emitted, or "" for none
    QString direction = {};
    bool fine = false;
};

} // namespace

TEST(ClassKeyboard, TurnsKeysIntoSignals) {
    // The rows pair each shortcut with near misses. Extra modifiers do not block undo or redo, a
    // missing Ctrl does, and arrows give a signal only while f2 is on.
    const Press cases[] = {
        {Qt::Key_Delete, Qt::NoModifier, false, "delete"},
        {Qt::Key_S, Qt::ControlModifier, false, "save"},
        {Qt::Key_S, Qt::NoModifier, false, ""},
        {Qt::Key_Z, Qt::ControlModifier, false, "undo"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, false, "undo"},
        {Qt::Key_Z, Qt::ShiftModifier, false, ""},
        {Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier, false, "redo"},
        {Qt::Key_Y, Qt::NoModifier, false, ""},
        {Qt::Key_Left, Qt::NoModifier, false, ""},
        {Qt::Key_Left, Qt::NoModifier, true, "move", "left", false},
        {Qt::Key_Right, Qt::ControlModifier, true, "move", "right", true},
        {Qt::Key_Up, Qt::NoModifier, true, "move", "up", false},
        {Qt::Key_Down, Qt::ControlModifier, true, "move", "down", true},
        {Qt::Key_A, Qt::ControlModifier, true, ""},
    };
    for (const Press& c : cases) {
        ClassKeyboard kb;
        kb.f2 = c.f2;
        // The spies must be connected before the key is handled, as they record only later
        // emissions.
        QSignalSpy del(&kb, &ClassKeyboard::sig_delete), save(&kb, &ClassKeyboard::sig_save),
            undo(&kb, &ClassKeyboard::sig_undo), redo(&kb, &ClassKeyboard::sig_redo),
            move(&kb, &ClassKeyboard::sig_move);
        QKeyEvent e(QEvent::KeyPress, c.key, c.mods);
        kb.handle_key_press(&e);
        const std::string what = c.expected;
        const std::string label =
            QKeySequence(c.key | c.mods).toString().toStdString() + (c.f2 ? " (F2)" : "");
        // The comparison yields 0 or 1, so each line demands exactly one signal or none. For
        // Ctrl+Down with F2 on, move must count 1 and the others 0.
        EXPECT_EQ(del.count(), what == "delete") << label;
        EXPECT_EQ(save.count(), what == "save") << label;
        EXPECT_EQ(undo.count(), what == "undo") << label;
        EXPECT_EQ(redo.count(), what == "redo") << label;
        // This one must stop the test, because reading the first emission below needs it to exist.
        ASSERT_EQ(move.count(), what == "move") << label;
        if (what == "move") {
            EXPECT_EQ(move.at(0).at(0).toString(), c.direction) << label;
            EXPECT_EQ(move.at(0).at(1).toBool(), c.fine) << label;
        }
        // The ctrl flag follows the modifier even when no signal results, as with Ctrl+A.
        EXPECT_EQ(kb.ctrl, c.mods.testFlag(Qt::ControlModifier)) << label;
    }
}

TEST(ClassKeyboard, TabIsHeldAndF2Flips) {
    ClassKeyboard kb;
    QKeyEvent tabDown(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QKeyEvent tabUp(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    kb.handle_key_press(&tabDown);
    EXPECT_TRUE(kb.tab);
    kb.handle_key_release(&tabUp);
    EXPECT_FALSE(kb.tab);
    // Tab is true only between press and release, whereas F2 changes on each press, so two presses
    // return it to off.
    kb.handle_key_press(&f2);
    EXPECT_TRUE(kb.f2);
    kb.handle_key_press(&f2);
    EXPECT_FALSE(kb.f2);
}
