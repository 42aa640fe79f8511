// The game window's best results: the level clock (from the piece's entry to the exit, pauses
// left out), the result kept when a level is finished (in the record of the game's levels or of
// the player's own), the "New best" moment and the level's best time on the status line.
#include "KolbiBestResults.h"
#include "KolbiOwnLevels.h"
#include "KolbiWindow.h"
#include "ZBitMap.h"
#include "ZFont.h"
#include "ZStandardColors.h"
#include "ZText.h"

namespace {
// The "New best" line: for a moment over the key hints in the middle of the strip below the
// board, on the strip's own shading (plainStripColumn, stretched).
const ZRectangle kNewBestBox(166, 464, 308, 16);
constexpr std::uint32_t kNewBestMoment = 2500;  // ms
// The level's best time, right-aligned between the hints and the level's label.
const ZRectangle kBestTimeBox(476, 468, 104, 12);

void setUpStatusText(ZText& text, bool bold) {
    ZFont font;
    font.setToDefault();
    font.setSize(9);
    if (bold) font.setStyle(ZFont::Bold);
    text.setFont(font);
    text.setColor(standardColors().yellow);
}
}  // namespace

KolbiBestResults::Mode KolbiWindow::bestMode() const {
    return expertMode ? KolbiBestResults::Expert : KolbiBestResults::Normal;
}

void KolbiWindow::startLevelClock() {
    levelStart = ZTimer::getTime();
    pausedTime = 0;
    pauseStart = levelStart;  // a pause already in force counts from now
}

std::uint32_t KolbiWindow::levelClock() const {
    const std::uint32_t now = ZTimer::getTime();
    std::uint32_t stopped = pausedTime;
    if (paused) stopped += now - pauseStart;
    return now - levelStart - stopped;
}

void KolbiWindow::clockPaused() {
    pauseStart = ZTimer::getTime();
}

void KolbiWindow::clockResumed() {
    pausedTime += ZTimer::getTime() - pauseStart;
}

void KolbiWindow::noteFinish() {
    finishTime = levelClock();
    if (finishTime == 0) finishTime = 1;  // 0 is "no result" in the record
    finishEnergy = energy;
}

KolbiBestResults::Best KolbiWindow::currentBest() const {
    if (!playingLevelFile) return bestResults.get(levelNumber, bestMode());
    if (!chainRecorded || chainIndex >= levelChain.size()) return KolbiBestResults::Best{};
    return ownBests.get(KolbiOwnLevels::fileNameOf(levelChain[chainIndex]),
                        KolbiOwnBests::boardCheck(levelFile.cells), bestMode());
}

void KolbiWindow::keepResult() {
    std::int32_t improved = KolbiBestResults::NothingImproved;
    if (!playingLevelFile) {
        improved = bestResults.offer(levelNumber, bestMode(), finishTime, finishEnergy);
        if (improved != KolbiBestResults::NothingImproved) bestResults.write();
    } else if (chainRecorded && chainIndex < levelChain.size()) {
        // The player's own level, in its own record: the game's levels' bests stay as they are.
        improved = ownBests.offer(KolbiOwnLevels::fileNameOf(levelChain[chainIndex]),
                                  KolbiOwnBests::boardCheck(levelFile.cells), bestMode(),
                                  finishTime, finishEnergy);
        if (improved != KolbiBestResults::NothingImproved) ownBests.write();
    }
    if ((improved & KolbiBestResults::TimeImproved) == 0) return;
    newBestText = "New best: ";
    newBestText += KolbiBestResults::formatTime(finishTime);
    newBestTimer.start(kNewBestMoment);
    newBestShown = true;
    newBestSaved = false;
    // At the exit, straight onto the screen; the next level's status line carries it on.
    drawNewBest(*this);
}

void KolbiWindow::drawNewBest(ZGDevice& device) {
    getBackground().copyTo(device, plainStripColumn(), kNewBestBox);
    ZText text;
    setUpStatusText(text, true);
    text.setJustification(1);
    text.setText(newBestText);
    text.drawWithMode(device, ZRectangle(kNewBestBox.getLeft(), 466, kNewBestBox.getWidth(), 14), 1,
                      false);
}

void KolbiWindow::drawBestStatus() {
    const KolbiBestResults::Best best = currentBest();
    if (best.hasTime()) {
        ZText text;
        setUpStatusText(text, false);
        text.setJustification(-1);
        ZString line("Best: ");
        line += KolbiBestResults::formatTime(best.time);
        text.setText(line);
        text.drawWithMode(getBackground(), kBestTimeBox, 1, false);
    }
    if (!newBestShown) return;
    // What lies under the line, to put back when the moment is over.
    if (newBestUnder == nullptr) {
        newBestUnder = assign(new ZBitMap());
        newBestUnder->create(ZSize(kNewBestBox.getWidth(), kNewBestBox.getHeight()));
    }
    getBackground().copyTo(*newBestUnder, kNewBestBox,
                           ZRectangle(0, 0, kNewBestBox.getWidth(), kNewBestBox.getHeight()));
    newBestSaved = true;
    drawNewBest(getBackground());
}

void KolbiWindow::endNewBest() {
    newBestShown = false;
    newBestTimer.stop();
    if (!newBestSaved || newBestUnder == nullptr) return;
    newBestSaved = false;
    newBestUnder->copyTo(getBackground(),
                         ZRectangle(0, 0, kNewBestBox.getWidth(), kNewBestBox.getHeight()),
                         kNewBestBox);
    getBackground().copyTo(*this, kNewBestBox, kNewBestBox);
    getBackground().copyTo(getComposition(), kNewBestBox, kNewBestBox);
}

void KolbiWindow::tickNewBest() {
    if (newBestShown && newBestTimer.hasExpired()) endNewBest();
}
