// Speech and movies without their libraries (always the case on this platform): the services
// exist, do nothing and report nothing.
#include <gtest/gtest.h>

#include "ZMovieManager.h"
#include "ZQTMovie.h"
#include "ZSpeech.h"
#include "report_log.h"
#include "temp_folder.h"

TEST(Speech, WithoutTheEngineNoCatalogueIsRead) {
    TempFolder folder(true);
    // A configuration that an engine would read: it must be left alone.
    folder.writeBytes("WPSOLA.INI",
                      "[VOICE_LIST]\nV0=Anna\n[Anna]\nDescription=Anna\n"
                      "[WPsola]\nDefVoice=Anna\n");
    ReportLog log;
    ZSpeech* speech = ZThing::assign(new ZSpeech());
    EXPECT_FALSE(speech->isEnginePresent());
    EXPECT_EQ(speech->getVoiceCount(), 0);
    EXPECT_TRUE(log.empty());
    ZThing::unassign(speech);
}

TEST(Movies, WithoutTheLibraryTheServiceDoesNothing) {
    ReportLog log;
    gMovieManager = ZThing::assign(new ZMovieManager());
    EXPECT_FALSE(gMovieManager->isLibraryAvailable());
    EXPECT_EQ(gMovieManager->getPlayingCount(), 0);
    gMovieManager->update();
    EXPECT_FALSE(gMovieManager->claimMessage(1, 0x0201, 1, 0x00100010));

    ZQTMovie* movie = ZThing::assign(new ZQTMovie());
    EXPECT_FALSE(movie->isPlaying());
    EXPECT_TRUE(movie->isDone());
    movie->stop();  // holds no movie: nothing
    movie->dispose();
    gMovieManager->remove(movie);
    EXPECT_EQ(gMovieManager->getPlayingCount(), 0);
    EXPECT_EQ(movie->getRefCount(), 2);  // nobody else took a reference
    ZThing::unassign(movie);

    EXPECT_TRUE(log.empty());
    gMovieManager = ZThing::unassign(gMovieManager);
}
