// The level document an editor works on: painting and strokes, fills, undo and redo, the rules
// placed at the cell before a save, and the text written back as the level compiler reads it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KolbiLevelDocument.h"

namespace {
std::string rowsText(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    return text;
}

// A small playable level painted cell by cell and with a fill, as an editor's user would.
KolbiLevelDocument paintedLevel() {
    KolbiLevelDocument document;
    document.setTitle("Across the ice");
    document.fill(0, 0, Empty);
    for (int x = 2; x <= 12; ++x) document.paint(x, 6, Ice);
    document.paint(1, 6, Start);
    document.paint(13, 6, End);
    return document;
}
}  // namespace

TEST(LevelDocument, APaintedLevelIsWrittenAsTheCompilerReadsItAndReadBackTheSame) {
    KolbiLevelDocument document = paintedLevel();
    EXPECT_TRUE(document.problems("mine.txt").empty());
    const std::string text = document.toText();
    std::vector<std::string> rows(kBoardRows, std::string(kBoardColumns, '.'));
    rows[6] = ".S~~~~~~~~~~~X......";
    EXPECT_EQ(text, "; Across the ice\n" + rowsText(rows));

    KolbiLevelDocument read;
    std::vector<leveltext::Problem> problems;
    ASSERT_TRUE(read.fromText("mine.txt", text, problems));
    EXPECT_EQ(read.toText(), text);
    EXPECT_EQ(read.title(), "Across the ice");
    EXPECT_FALSE(read.isModified());
    EXPECT_FALSE(read.canUndo());
}

TEST(LevelDocument, NotesAfterTheTitleAreKeptAndABrokenTextChangesNothing) {
    std::vector<std::string> rows(kBoardRows, std::string(kBoardColumns, '#'));
    rows[0][0] = 'S';
    rows[12][19] = 'X';
    const std::string text = "; Corner to corner\n; a note\n\n" + rowsText(rows);
    KolbiLevelDocument document;
    std::vector<leveltext::Problem> problems;
    ASSERT_TRUE(document.fromText("a.txt", text, problems));
    EXPECT_EQ(document.toText(), "; Corner to corner\n; a note\n" + rowsText(rows));

    rows[3][4] = 'q';
    EXPECT_FALSE(document.fromText("a.txt", rowsText(rows), problems));
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0].describe(), "a.txt:4:5: unknown character 'q'");
    EXPECT_EQ(document.title(), "Corner to corner") << "the document is as it was";
}

TEST(LevelDocument, TheGamesRulesArePlacedAtTheCellInTheSavedText) {
    struct Case {
        const char* what;
        int x, y;
        ObjectCode code;
        const char* problem;  // "" when the level is sound
    };
    const Case cases[] = {
        {"no exit", 13, 6, Ice, "mine.txt:2:1: no exit tile 'X'"},
        {"no start", 1, 6, Ice, "mine.txt:2:1: no start tile 'S'"},
        {"hole without exit", 5, 3, HoleIn,
         "mine.txt:5:6: hole entrance 'O' without any hole exit 'o'"},
        {"teleporter without floor", 7, 9, Teleport,
         "mine.txt:11:8: teleporter 'T' without any floor tile '#'"},
        {"a pickup", 4, 6, Jump, ""},
    };
    for (const Case& c : cases) {
        KolbiLevelDocument document = paintedLevel();
        document.paint(c.x, c.y, c.code);
        const auto problems = document.problems("mine.txt");
        if (c.problem[0] == '\0') {
            EXPECT_TRUE(problems.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_EQ(problems[0].describe().rfind(c.problem, 0), 0u) << problems[0].describe();
    }
}

TEST(LevelDocument, AStrokeAndAFillAreEachOneStepToUndoAndRedo) {
    KolbiLevelDocument document;
    const std::string fresh = document.toText();
    EXPECT_FALSE(document.isModified());

    document.beginStroke();
    for (int x = 0; x < 5; ++x) document.paint(x, 2, Pyramid);
    document.paint(2, 2, Pyramid);  // dragged over a painted cell again
    document.endStroke();
    const std::string stroked = document.toText();
    // The fill runs round the wall of pyramids: it reaches every floor cell but stops at them.
    EXPECT_EQ(document.fill(10, 10, Eater), kBoardCells - 5);
    EXPECT_EQ(document.cell(0, 0), Eater);
    EXPECT_EQ(document.cell(3, 2), Pyramid);
    EXPECT_EQ(document.fill(10, 10, Eater), 0) << "filling with the same tile changes nothing";

    document.undo();
    EXPECT_EQ(document.toText(), stroked);
    document.undo();
    EXPECT_EQ(document.toText(), fresh);
    EXPECT_FALSE(document.canUndo());
    document.redo();
    EXPECT_EQ(document.toText(), stroked);
    // A new change forgets what could be redone.
    document.paint(19, 12, End);
    EXPECT_FALSE(document.canRedo());

    // Outside the board and codes outside the legend are refused.
    EXPECT_FALSE(document.paint(20, 0, Field));
    EXPECT_FALSE(document.paint(0, -1, Field));
    EXPECT_FALSE(document.paint(0, 0, Piece));
    EXPECT_EQ(document.fill(0, 13, Field), 0);
    EXPECT_TRUE(document.isModified());
    document.markSaved();
    EXPECT_FALSE(document.isModified());
}

TEST(LevelDocument, ATitleIsOneLine) {
    KolbiLevelDocument document;
    document.setTitle("Two\nlines");
    EXPECT_EQ(document.title(), "Two lines");
    EXPECT_EQ(document.toText().substr(0, 12), "; Two lines\n");
}

TEST(LevelDocument, TheWorldLineIsReadWrittenAfterTheTitleAndRefusedWhenItNamesNoWorld) {
    std::vector<std::string> rows(kBoardRows, std::string(kBoardColumns, '#'));
    rows[0][0] = 'S';
    rows[12][19] = 'X';
    // The world line is never the title, wherever it stands among the comments.
    KolbiLevelDocument document;
    std::vector<leveltext::Problem> problems;
    ASSERT_TRUE(
        document.fromText("w.txt", "; World :7\n; Ice age\n; a note\n" + rowsText(rows), problems));
    EXPECT_EQ(document.world(), 7);
    EXPECT_EQ(document.title(), "Ice age");
    EXPECT_EQ(document.toText(), "; Ice age\n; world: 7\n; a note\n" + rowsText(rows));

    document.setWorld(11);
    EXPECT_EQ(document.world(), 7) << "there are ten worlds";
    document.markSaved();
    document.setWorld(0);
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(document.toText(), "; Ice age\n; a note\n" + rowsText(rows));
    document.setWorld(10);
    EXPECT_EQ(document.toText(), "; Ice age\n; world: 10\n; a note\n" + rowsText(rows));

    // A comment that only begins with the word is a note; a world line must name 1 to 10.
    ASSERT_TRUE(document.fromText("w.txt", "; T\n; worldwide: 3\n" + rowsText(rows), problems));
    EXPECT_EQ(document.world(), 0);
    const char* broken[] = {"; world: 11", "; world: 0", "; world:", "; world: three",
                            "; world: 3\n; world: 4"};
    for (const char* line : broken) {
        problems.clear();
        EXPECT_FALSE(document.fromText("w.txt", std::string("; T\n") + line + "\n" + rowsText(rows),
                                       problems))
            << line;
        ASSERT_EQ(problems.size(), 1u) << line;
        EXPECT_EQ(problems[0].describe().rfind("w.txt:", 0), 0u) << problems[0].describe();
        EXPECT_NE(problems[0].describe().find("world"), std::string::npos)
            << problems[0].describe();
    }
}
