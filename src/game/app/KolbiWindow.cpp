// The game window: construction, the play tick, the game keys, steering, the held effect, and the
// head-up display (energy bar, lives, effect icon, status line).
#include "KolbiWindow.h"

#include <cstdlib>
#include <string>

#include "KolbiLevel.h"
#include "KolbiSprite.h"
#include "ZApplication.h"
#include "ZBitMap.h"
#include "ZFont.h"
#include "ZGamepad.h"
#include "ZKeyboard.h"
#include "ZMachine.h"
#include "ZMouse.h"
#include "ZPath.h"
#include "ZSound.h"
#include "ZSoundManager.h"
#include "ZSprite.h"
#include "ZSpriteFrame.h"
#include "ZSpriteLayer.h"
#include "ZStandardColors.h"
#include "ZText.h"
#include "input.h"

KolbiWindow* gameWindow = nullptr;

namespace {
constexpr std::int16_t kWindowWidth = 640;
constexpr std::int16_t kWindowHeight = 480;
constexpr int kPieceFrames = 75;
// The head-up display's places.
constexpr std::int16_t kEnergyLeft = 16, kEnergyTop = 16, kEnergyWidth = 200, kEnergyHeight = 16;
constexpr std::int16_t kLivesRight = 600, kLivesTop = 16, kLifeSize = 16;
constexpr std::int16_t kIconLeft = 304, kIconTop = 8, kIconSize = 32;
// A pad's stick pushed to the rim stands for a pointer movement of this many pixels per input
// step: well past the 8 pixels that count as a movement, so a light push steers too.
constexpr int kStickReach = 64;

void dataPath(ZPath& path, const char* folder, const ZString& name) {
    path.appendFolder("Data");
    if (folder != nullptr) path.appendFolder(folder);
    path.setFileName(name);
    path.setExtension(ZPath::PictureFile);
}

// One frame from a picture and its mask ("<name>M").
ZSpriteFrame* maskedFrame(const char* folder, const ZString& name) {
    ZString maskName(name);
    maskName += "M";
    ZPath picture, mask;
    dataPath(picture, folder, name);
    dataPath(mask, folder, maskName);
    auto* frame = new ZSpriteFrame();
    frame->loadPictures(picture, mask);
    return frame;
}

// The level's world loader: the game window loads the tiles of the level's world.
void loadWorldOf(std::int16_t levelNumber) {
    // The window that installed the loader is the one the rules know.
    if (playWindow != nullptr) static_cast<KolbiWindow*>(playWindow)->loadSprites(levelNumber);
}

int sign(int value) {
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}
}  // namespace

KolbiWindow::KolbiWindow()
    : levelNumber(1),
      level(nullptr),
      pieceTemplate(nullptr),
      energyBar(nullptr),
      energy(kFullEnergy),
      tileSprites{},
      effectIcon(nullptr),
      effectIconType(NoEffect),
      lifeIcon(nullptr),
      effectLayer(nullptr),
      pieceLayer(nullptr),
      sounds{},
      paused(true),
      playing(false),
      levelDonePending(false),
      lifeLostPending(false),
      leavePending(false),
      lives(kStartLives),
      currentWorld(-1),
      soundEffects(true),
      backgroundSounds(true),
      expertMode(false),
      lowEnergyWarned(false),
      arrowKeys(0),
      steerSkip(0),
      playingLevelFile(false),
      chainIndex(0),
      chainRecorded(false),

      levelStart(0),
      pausedTime(0),
      pauseStart(0),
      finishTime(0),
      finishEnergy(0),
      newBestShown(false),
      newBestSaved(false),
      newBestUnder(nullptr) {
    // A 640 x 480 frame in the middle of the screen, without caption.
    ZRectangle screen(0, 0, kWindowWidth, kWindowHeight);
    if (gMachine != nullptr) gMachine->getScreenRect(screen);
    ZRectangle frame(0, 0, kWindowWidth, kWindowHeight);
    frame.centerIn(screen);
    setBounds(frame, true);
    setFrameType(0);
    setTitle("Kolbi");

    level = assign(new KolbiLevel());
    centre.set(getBounds().getWidth() / 2, getBounds().getHeight() / 2);

    effectLayer = assign(new ZSpriteLayer());
    pieceLayer = assign(new ZSpriteLayer());
    addLayer(effectLayer);
    addLayer(pieceLayer);

    pieceTemplate = assign(new KolbiSprite());
    for (int i = 1; i <= kPieceFrames; ++i) {
        ZString name("Kolbi");
        ZString number;
        number.setInteger(i);
        name += number;
        pieceTemplate->addFrame(maskedFrame("Kolbi", name));
    }

    energyBar = assign(new ZBitMap());
    ZPath barPath;
    dataPath(barPath, nullptr, "ENBAR");
    energyBar->loadPicture(barPath);

    lifeIcon = assign(new ZSprite());
    {
        ZPath picture, mask;
        dataPath(picture, nullptr, "LIFEIT");
        dataPath(mask, nullptr, "LIFEITM");
        auto* frame = new ZSpriteFrame();
        frame->loadPictures(picture, mask);
        lifeIcon->addFrame(frame);
    }

    for (int i = 0; i < kSoundCount; ++i) {
        sounds[i] = assign(new ZSound());
        sounds[i]->setResource(static_cast<std::int16_t>(kFirstSound + i));
    }
    sounds[0]->setLoop(true);

    // The level and the piece reach the window through the rules' pointer; readLevel has the
    // window load each level's world.
    playWindow = this;
    KolbiLevel::setWorldLoader(&loadWorldOf);
}

KolbiWindow::~KolbiWindow() {
    if (playWindow == this) playWindow = nullptr;
    if (gameWindow == this) gameWindow = nullptr;
    KolbiLevel::setWorldLoader(nullptr);
    // The level first: its piece and cell sprites are listed in the layers and the back sprites,
    // which the sprite window empties itself.
    level = unassign(level);
    releaseSprites();
    pieceTemplate = unassign(pieceTemplate);
    effectIcon = unassign(effectIcon);
    effectLayer = unassign(effectLayer);
    pieceLayer = unassign(pieceLayer);
    lifeIcon = unassign(lifeIcon);
    energyBar = unassign(energyBar);
    newBestUnder = unassign(newBestUnder);
    for (ZSound*& sound : sounds) {
        if (sound != nullptr && sound->isPlaying()) sound->stop(true);
        sound = unassign(sound);
    }
}

ZSound* KolbiWindow::getSound(std::int32_t id) {
    const std::int32_t index = id - kFirstSound;
    if (index < 0 || index >= kSoundCount) return nullptr;
    return sounds[index];
}

KolbiSprite* KolbiWindow::livePiece() const {
    return level != nullptr ? level->getPiece() : nullptr;
}

void KolbiWindow::close() {
    if (gApplication == nullptr || gApplication->hasQuit()) {
        ZSpriteWindow::close();
        return;
    }
    // Closing the window alone would leave the program running behind an empty desktop.
    if (playing) {
        quitAfterGame = true;
        resumeGame();
        signalGameOver();
        return;
    }
    gApplication->quit();
}

void KolbiWindow::drawContent() {
    ZSpriteWindow::drawContent();
    if (playing) {
        drawLives();
        drawEnergy();
    }
}

// --- The play tick ----------------------------------------------------------------------------

void KolbiWindow::doIdle() {
    if (watcher != nullptr && watcher->playTick(*this)) return;
    if (!playing || paused) return;
    tickNewBest();
    if (KolbiSprite* piece = livePiece()) {
        if (inputTimer.hasExpired()) {
            if (piece->isSteerable()) {
                readArrowKeys();
                steerPiece();
            } else {
                // Input gathered while the piece cannot be steered is thrown away.
                if (gMouse != nullptr) gMouse->setPosition(this, centre);
                clearArrowKeys();
            }
        }
        checkAction();
    }
    // One request per tick; each is cleared before its procedure, which may run this tick
    // again while it waits.
    if (leavePending) {
        leavePending = false;
        doGameOver();
        if (quitAfterGame && gApplication != nullptr) gApplication->quit();
        return;
    }
    if (lifeLostPending) {
        lifeLostPending = false;
        doLifeLost();
        return;
    }
    if (levelDonePending) {
        levelDonePending = false;
        doLevelDone();
        return;
    }
    animate();
}

// --- Keys -------------------------------------------------------------------------------------

bool KolbiWindow::doProcessKey(std::int8_t code, std::int16_t) {
    if (!playing) return false;  // the title's keys go on to the other windows
    switch (code) {
        case 27:  // Escape: the player gives up the piece
            if (!paused) {
                level->killPiece();
                signalLifeLost();
            }
            return true;
        case 'P':
        case 'p':
            if (paused)
                resumeGame();
            else
                pauseGame();
            return true;
        case 'Q':
        case 'q':
            if (!paused) signalGameOver();
            return true;
        case 'S':
        case 's':
            if (soundEffects || backgroundSounds) {
                soundEffects = false;
                backgroundSounds = false;
                if (gSoundManager != nullptr) gSoundManager->stopAll();
            } else {
                soundEffects = true;
                backgroundSounds = true;
                sounds[0]->play();
            }
            return true;
        default:
            return false;
    }
}

void KolbiWindow::showMouse() {
    if (gMouse != nullptr && !gMouse->isVisible()) gMouse->showCursor();
}

void KolbiWindow::hideMouse() {
    if (gMouse != nullptr && gMouse->isVisible()) gMouse->hideCursor();
}

void KolbiWindow::pauseGame() {
    if (!paused) clockPaused();
    paused = true;
    showMouse();
}

void KolbiWindow::resumeGame() {
    if (paused) clockResumed();
    paused = false;
    hideMouse();
}

// --- Input ------------------------------------------------------------------------------------

void KolbiWindow::readArrowKeys() {
    if (ZKeyboard::isKeyPressed(platform::vk::Left)) arrowKeys |= LeftArrow;
    if (ZKeyboard::isKeyPressed(platform::vk::Right)) arrowKeys |= RightArrow;
    if (ZKeyboard::isKeyPressed(platform::vk::Up)) arrowKeys |= UpArrow;
    if (ZKeyboard::isKeyPressed(platform::vk::Down)) arrowKeys |= DownArrow;
}

void KolbiWindow::resetInput() {
    arrowKeys = 0;
    if (gMouse != nullptr) gMouse->setPosition(this, centre);
    steerSkip = 2;
}

void KolbiWindow::steerPiece() {
    KolbiSprite* piece = livePiece();
    // The keyboard first: left before right, up before down.
    bool steered = false;
    if (piece != nullptr) {
        if ((arrowKeys & LeftArrow) != 0) {
            piece->accelerateLeft();
            steered = true;
        } else if ((arrowKeys & RightArrow) != 0) {
            piece->accelerateRight();
            steered = true;
        }
        if ((arrowKeys & UpArrow) != 0) {
            piece->accelerateUp();
            steered = true;
        } else if ((arrowKeys & DownArrow) != 0) {
            piece->accelerateDown();
            steered = true;
        }
    }
    if (steered) {
        clearArrowKeys();
        return;
    }

    // The mouse as a relative device: the movement since the last step, then back to the centre.
    ZPoint where(centre);
    if (gMouse != nullptr) {
        gMouse->getPosition(this, where);
        gMouse->setPosition(this, centre);
    }
    // A pad's stick held out of its rest steers in the pointer's place.
    ZPoint stick;
    ZGamepad::getSteering(stick);
    if (stick.getX() != 0 || stick.getY() != 0)
        where = ZPoint(centre.getX() + stick.getX() * kStickReach / ZGamepad::kSteeringRange,
                       centre.getY() + stick.getY() * kStickReach / ZGamepad::kSteeringRange);
    if (steerSkip > 0) {
        --steerSkip;
        return;
    }
    if (piece == nullptr) return;

    auto dx = static_cast<std::int16_t>(where.getX() - centre.getX());
    auto dy = static_cast<std::int16_t>(where.getY() - centre.getY());
    // A clearly horizontal or vertical movement acts on one axis only.
    if (std::abs(dx) > 2 * std::abs(dy)) dy = 0;
    if (std::abs(dy) > 2 * std::abs(dx)) dx = 0;
    dx = static_cast<std::int16_t>(dx / 8);
    dy = static_cast<std::int16_t>(dy / 8);

    const int m = std::abs(piece->getMaxSpeed());
    int vx = piece->getVelocity().getX() + sign(dx);
    int vy = piece->getVelocity().getY() + sign(dy);
    if (std::abs(vx) > m) vx = m * sign(vx);
    if (std::abs(vy) > m) vy = m * sign(vy);
    piece->setVelocity(ZPoint(vx, vy));
    if (vx == 0 && vy == 0) steerSkip = 1;  // the next movement after coming to rest is ignored
}

void KolbiWindow::checkAction() {
    if (ZKeyboard::isKeyPressed(platform::vk::LeftButton))
        if (KolbiSprite* piece = livePiece()) piece->useEffect();
    if (ZKeyboard::isKeyPressed(platform::vk::Space))
        if (KolbiSprite* piece = livePiece()) piece->useEffect();
}

// --- Requests ---------------------------------------------------------------------------------

void KolbiWindow::signalLevelDone() {
    noteFinish();
    levelDonePending = true;
    lifeLostPending = false;
    leavePending = false;
}

void KolbiWindow::signalLifeLost() {
    lifeLostPending = true;
    levelDonePending = false;
    leavePending = false;
}

void KolbiWindow::signalGameOver() {
    leavePending = true;
    levelDonePending = false;
    lifeLostPending = false;
}

// --- Energy -----------------------------------------------------------------------------------

void KolbiWindow::useEnergy(std::int32_t amount) {
    energy -= amount;
    if (energy < 0) energy = 0;
    if (energy < kLowEnergy && !lowEnergyWarned) {
        lowEnergyWarned = true;
        sounds[LowEnergySound - kFirstSound]->play();  // whatever the options say
    }
    drawEnergy();
}

void KolbiWindow::addEnergy(std::int32_t amount) {
    energy += amount;
    if (energy > kFullEnergy) energy = kFullEnergy;
    if (energy > kLowEnergy && lowEnergyWarned) lowEnergyWarned = false;
    drawEnergy();
}

void KolbiWindow::refillEnergy() {
    energy = kFullEnergy;
    lowEnergyWarned = false;
}

void KolbiWindow::drawEnergy() {
    // Straight onto the screen: a change of energy costs no recomposition.
    const std::int16_t w = static_cast<std::int16_t>(energy / 1000);
    fillRect(ZRectangle(kEnergyLeft + w, kEnergyTop, kEnergyWidth - w, kEnergyHeight),
             standardColors().black);
    if (w > 0 && energyBar != nullptr)
        energyBar->copyTo(*this, ZRectangle(0, 0, w, kEnergyHeight),
                          ZRectangle(kEnergyLeft, kEnergyTop, w, kEnergyHeight));
}

// --- Lives ------------------------------------------------------------------------------------

void KolbiWindow::loseLife() {
    if (lives > 0) --lives;
    drawLives();
}

void KolbiWindow::addLife() {
    if (lives < kMaxLives) ++lives;
    drawLives();
}

void KolbiWindow::drawLives() {
    // The life in play is not drawn; icons no longer due go with the next full redraw.
    int n = lives - 1;
    if (n > kMaxLives) n = kMaxLives;
    if (lifeIcon == nullptr || lifeIcon->getFrameCount() == 0) return;
    auto* frame = static_cast<ZSpriteFrame*>(lifeIcon->getFrames().getAt(0));
    for (int i = 0; i < n; ++i)
        frame->drawTo(*this,
                      ZRectangle(kLivesRight - kLifeSize * i, kLivesTop, kLifeSize, kLifeSize));
}

// --- Effect icon ------------------------------------------------------------------------------

void KolbiWindow::showEffectIcon(std::int32_t type) {
    if (type == effectIconType) return;
    hideEffectIcon();
    std::int16_t code = 0;
    switch (type) {
        case JumpEffect:
            code = Jump;
            break;
        case StopEffect:
            code = Stop;
            break;
        case EnergyEffect:
            code = Energy;
            break;
        case SpeedEffect:
            code = Speed;
            break;
        default:
            return;
    }
    ZSprite* sprite = getSprite(code);
    if (sprite == nullptr) return;
    // The world's tile sprite itself serves as the icon.
    effectIcon = assign(sprite);
    sprite->setFramePeriod(10);
    sprite->moveTo(kIconLeft, kIconTop);
    effectIconType = type;
    effectLayer->add(sprite);
}

void KolbiWindow::hideEffectIcon() {
    if (effectIcon != nullptr) {
        effectLayer->remove(effectIcon);
        effectIcon = unassign(effectIcon);
        const ZRectangle square(kIconLeft, kIconTop, kIconSize, kIconSize);
        getBackground().copyTo(*this, square, square);
        getBackground().copyTo(getComposition(), square, square);
    }
    effectIconType = NoEffect;
}

// --- Status line ------------------------------------------------------------------------------

const ZRectangle& KolbiWindow::plainStripColumn() {
    static const ZRectangle column(150, 464, 1, 16);
    return column;
}

namespace {
// The strip below the board: the label "LEVEL" with the level's number right of it, and where
// the key hints begin.
const ZRectangle kLevelLabelBox(582, 464, 58, 16);
constexpr std::int16_t kKeyHintsLeft = 164;

// `title` in `text`, shortened at the end with "..." until it is at most `width` wide.
void fitStatusText(ZText& text, const ZString& title, std::int32_t width) {
    text.setText(title);
    if (text.getSize().getWidth() <= width) return;
    std::string cut = title.getText();
    while (!cut.empty()) {
        cut.pop_back();
        while (!cut.empty() && cut.back() == ' ') cut.pop_back();
        text.setText((cut + "...").c_str());
        if (text.getSize().getWidth() <= width) return;
    }
}
}  // namespace

void KolbiWindow::drawStatusLine() {
    ZFont font;
    font.setToDefault();
    font.setSize(9);
    ZText text;
    text.setFont(font);
    text.setColor(standardColors().yellow);
    text.setJustification(0);
    // The boxes are 12 pixels high at y 468, less than a 9-point line (ascent and descent), and
    // the window ends at 480: a line taller than the box moves up so that it ends at the window's
    // bottom edge, and the descenders of "Expert Mode" are not cut off.
    const std::int32_t line = font.getHeight();
    const auto height = static_cast<std::int16_t>(line > 12 ? line : 12);
    const auto top = static_cast<std::int16_t>(480 - height < 468 ? 480 - height : 468);
    std::int16_t left = 16;
    if (expertMode) {
        text.setText("Expert Mode");
        text.drawWithMode(getBackground(),
                          ZRectangle(left, top, text.getSize().getWidth() + 16, height), 1, false);
        left = static_cast<std::int16_t>(left + text.getSize().getWidth() + 12);
    }
    if (playingLevelFile) {
        // A level text is named by its own title, not by the number of the level whose art it
        // borrows: the label "LEVEL" gives way to the strip's plain shading, and the title stands
        // at the left, before the key hints, shortened to fit there.
        getBackground().copyTo(getBackground(), plainStripColumn(), kLevelLabelBox);
        fitStatusText(text, levelFile.title, kKeyHintsLeft - left);
        text.drawWithMode(getBackground(), ZRectangle(left, top, kKeyHintsLeft - left, height), 1,
                          false);
    } else {
        ZString number;
        number.setInteger(levelNumber);
        text.setText(number);
        text.drawWithMode(getBackground(), ZRectangle(620, top, 20, height), 1, false);
    }
    drawBestStatus();
}
