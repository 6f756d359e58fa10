// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <new>
#include <stdexcept>
#include <string>

namespace velmora {

class Audio;
struct Platform;

// A step of an action that could not be done. The number is what the sound-failure message shows.
struct ActionFailure : std::runtime_error {
    ActionFailure(int number, const std::string& what) : std::runtime_error(what), number(number) {}
    int number;
};

// Failure numbers shown after "Číslo chyby: ".
namespace failure {
inline constexpr int kInvalidCall = 5;     // a covered step failed for any other reason
inline constexpr int kOutOfMemory = 7;     // a covered step ran out of memory
inline constexpr int kNoSoundBackEnd = 48; // the sound back end could not be reached
} // namespace failure

// Plays one cue, asynchronously; a new cue cuts off the one playing. Throws ActionFailure only
// when the sound back end itself cannot be reached.
void HrajZvuk(Audio& audio, const std::string& path);

// The text of the sound-failure message for a cue path and a failure number.
std::string soundFailureText(const std::string& path, int number);

// One action that plays a cue, run under the sound-failure message. Constructing it arms the
// message and plays the cue; every later step goes through then(). A step that fails shows the
// "CHYBA" box naming the cue and the failure's number, and the action goes on with its next step.
// Steps before the cue are the caller's and are not covered.
class SoundCover {
  public:
    SoundCover(Platform& platform, std::string cuePath);
    SoundCover(const SoundCover&) = delete;
    SoundCover& operator=(const SoundCover&) = delete;

    template <class Step> void then(Step&& step) {
        try {
            step();
        } catch (const ActionFailure& f) {
            report(f.number);
        } catch (const std::bad_alloc&) {
            report(failure::kOutOfMemory);
        } catch (const std::exception&) {
            report(failure::kInvalidCall);
        }
    }

  private:
    void report(int number);

    Platform& platform_;
    std::string path_;
};

} // namespace velmora
