// Writes the WAVE parser's fuzz corpus: small waves of the game's formats and rates, and damaged
// ones (cut short, sizes past the end, a short format chunk, chunks missing, odd padding).
#include <cstdio>
#include <fstream>
#include <string>

#include "wave_builder.h"

using testsupport::Bytes;
using testsupport::formatBody;
using testsupport::pcm8Samples;
using testsupport::pcm8Wave;
using testsupport::riffWave;

namespace {
// Most waves are put together by riffWave from a list of chunks, whose order, declared sizes and
// padding can each be set apart from the real bytes. The rest are cut or altered copies of one
// plain wave. The shared sample block has an odd length, so its chunk calls for a pad byte, and
// main sets the folder before anything is written.
std::string folder;

void write(const std::string& name, const Bytes& bytes) {
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_wave_corpus FOLDER\n");
        return 2;
    }
    folder = argv[1];
    const Bytes samples = pcm8Samples(33);
    const Bytes plain = pcm8Wave(11025, 33);

    write("valid-8bit-11025.wav", plain);
    // The 3-byte LIST body needs a pad byte; a reader that forgets it looks for the format chunk
    // one byte early.
    write("valid-8bit-8336-odd-list.wav",
          riffWave(
              {{"LIST", {'I', 'N', 'F'}}, {"fmt ", formatBody(1, 1, 8336, 8)}, {"data", samples}}));
    write("valid-16bit-stereo.wav",
          riffWave({{"fmt ", formatBody(1, 2, 44100, 16)}, {"data", Bytes(64, 0x11)}}));
    // Format tag 3 is IEEE float, and 18 bytes leave room for the extension size after the usual
    // 16.
    write("valid-float-extended-format.wav",
          riffWave({{"fmt ", formatBody(3, 1, 22050, 32, 18)}, {"data", Bytes(32, 0)}}));
    write("valid-data-first.wav",
          riffWave({{"data", samples}, {"fmt ", formatBody(1, 1, 22254, 8)}}));
    write("valid-last-pad-missing.wav",
          riffWave({{"fmt ", formatBody(1, 1, 11127, 8)}, {"data", samples, -1, false}}));
    // Fourteen bytes end just before the bits-per-sample field; the 13 of the next file split the
    // block alignment.
    write("short-format-14.wav",
          riffWave({{"fmt ", formatBody(1, 1, 22050, 8, 14)}, {"data", samples}}));

    write("short-format-13.wav",
          riffWave({{"fmt ", formatBody(1, 1, 22050, 8, 13)}, {"data", samples}}));
    write("no-data.wav", riffWave({{"fmt ", formatBody(1, 1, 22050, 8)}}));
    write("no-format.wav", riffWave({{"data", samples}}));
    write("riff-size-past-end.wav",
          riffWave({{"fmt ", formatBody(1, 1, 22050, 8)}, {"data", samples}}, 4000));
    // In 32 bits, 0xFFFFFFF0 added to the data offset 44 wraps to 28, which looks as if it lay
    // inside the file.
    write("data-size-past-end.wav",
          riffWave({{"fmt ", formatBody(1, 1, 22050, 8)}, {"data", samples, 0xFFFFFFF0}}));
    // Read as a signed 32-bit number, this size is negative.
    write("format-size-past-end.wav",
          riffWave({{"fmt ", formatBody(1, 1, 22050, 8), 0x80000000}, {"data", samples}}));
    // The format chunk starts at offset 21, where a reader that skips a pad byte would go to 22.
    write("odd-chunk-without-pad.wav", riffWave({{"LIST", {'x'}, -1, false},
                                                 {"fmt ", formatBody(1, 1, 22050, 8)},
                                                 {"data", samples}}));
    write("cut-in-data.wav", Bytes(plain.begin(), plain.end() - 5));
    // Ten bytes stop halfway through the WAVE tag at offsets 8 to 11.
    write("cut-in-header.wav", Bytes(plain.begin(), plain.begin() + 10));
    Bytes notWave = plain;
    notWave[8] = 'A';
    write("not-wave.wav", notWave);
    return 0;
}
