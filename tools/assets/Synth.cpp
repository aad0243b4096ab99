/*
 * Turns a sound command into MP3 bytes in two steps. readSound runs the command's children through
 * Score, which collects notes with their settings already worked out as numbers. synthesiseMp3
 * builds a cache key from these numbers and, if the cache has no result, lets synthesise mix the
 * notes into one mono buffer and encodeMp3 compress it. The second step no longer needs the
 * script, only the finished Sound.
 */
#include "Synth.h"

#include <fmt/format.h>
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>
#include <random>

namespace assets {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kKilobits = 80;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kReleaseSeconds = 0.03;
constexpr double kEchoTailSeconds = 0.7;

struct Partial {
    double ratio, strength;
    double damping = 0;  // how much faster than the note it dies away
};

// The empty list of voice tells mixNote to call the function voice instead. noise is absent
// because mixNote makes it without partials.
const std::map<std::string, std::vector<Partial>> kWaves = {
    {"sine", {{1, 1}}},
    {"triangle", {{1, 1}, {3, -0.11}, {5, 0.04}}},
    {"saw", {{1, 0.6}, {2, 0.3}, {3, 0.2}, {4, 0.15}, {5, 0.12}, {6, 0.1}, {7, 0.08}, {8, 0.06}}},
    {"bell", {{1, 0.8}, {2, 0.2, 4}, {4, 0.18, 14}, {5.4, 0.06, 25}}},
    {"pluck", {{1, 0.7}, {2, 0.35, 4}, {3, 0.22, 9}, {4, 0.12, 15}, {5, 0.08, 22}}},
    {"flute", {{1, 0.85}, {2, 0.2}, {3, 0.07}}},
    {"voice", {}},
};

size_t toSamples(double seconds) { return static_cast<size_t>(seconds * kSampleRate); }

double pitchOf(const Call& call, const Value& value) {
    if (!value.isText) return value.number;
    const std::string& name = value.text;
    // The letter's place in the string is its distance from C in semitones. A4 gives 9 and thus
    // 440 Hz; C5 gives 12, three above, about 523 Hz; Bb3 gives 11 - 1 - 12 = -2, about 233 Hz.
    const size_t step = name.size() < 2 ? name.npos : std::string_view("C D EF G A B").find(name[0]);
    if (step == name.npos || !std::isdigit(name.back())) call.refuse(name + " is not a note");
    const int semitone = static_cast<int>(step) + (name[1] == '#') - (name[1] == 'b') + 12 * (name.back() - '4');
    return 440 * std::exp2((semitone - 9) / 12.0);
}

class Score : public Interpreter {
public:
    using Interpreter::Interpreter;
    std::vector<Note> notes;

private:
    void perform(const Call& call) override {
        const std::string& name = call.command.name;
        if (name == "notes") return addMelody(call);
        if (name != "tone" && name != "noise") call.refuse("a sound holds only tone, noise and notes");
        add(call, call.number(0), call.number(1), pitchOf(call, call.value(2)));
    }

    // A word takes one step of time, but '|' takes none; '.' is a rest, '-' lengthens the word
    // before and '+' builds a chord. With start 0, step 0.25 and the default ring, "C4+E4 - . G4"
    // gives two notes of 0.4 s, stretched to 0.65, and G4 at 0.75.
    void addMelody(const Call& call) {
        const double step = call.number(1);
        double time = call.number(0);
        size_t held = notes.size();
        for (const std::string& word : split(call.text(2), ' ')) {
            if (word.empty() || word == "|") continue;
            if (word == "-") {
                for (size_t i = held; i < notes.size(); ++i) notes[i].seconds += step;
            } else {
                held = notes.size();
                for (const std::string& pitch : split(word, '+')) {
                    if (pitch != ".") add(call, time, step + call.number("ring", 0.15), pitchOf(call, pitch));
                }
            }
            time += step;
        }
    }

    void add(const Call& call, double start, double seconds, double hertz) {
        Note note{call.command.name == "noise" ? "noise" : call.text("wave", "sine"), start, seconds, hertz};
        // Checked here, where the line at fault is still known, because mixNote looks the wave up
        // with at, which would throw.
        if (note.wave != "noise" && !kWaves.contains(note.wave)) call.refuse("no such wave: " + note.wave);
        note.toHz = pitchOf(call, call.option("to").value_or(hertz));
        note.volume = call.number("vol", 1);
        note.attack = call.number("attack", 0.005);
        note.decay = call.number("decay", 4);
        std::tie(note.vibratoHz, note.vibratoDepth) = call.pair("vibrato", {0, 0});
        note.formantHz = call.number("formant", 900);
        note.sharpness = call.number("q", 1.5);
        notes.push_back(note);
    }
};

// A buzz whose harmonics near the formant and a second, higher resonance stand out.
double voice(double phase, double hertz, double formant) {
    const auto near = [](double at, double centre) { return 1 / (1 + std::pow((at - centre) / (centre * 0.22), 2)); };
    double sum = 0;
    for (double k = 1; k * hertz < 4500; ++k) {
        sum += std::sin(phase * k) * (0.25 / k + near(k * hertz, formant) + 0.35 * near(k * hertz, formant * 2.3)) /
               std::sqrt(k);
    }
    return sum * 0.6;
}

void mixNote(const Note& note, std::vector<float>& samples) {
    // Seeded from the start time, so that a note makes the same noise in every build.
    std::minstd_rand random(static_cast<unsigned>(toSamples(note.start)) + 7);
    const std::vector<Partial>* partials = note.wave == "noise" ? nullptr : &kWaves.at(note.wave);
    double phase = 0, low = 0, band = 0;
    for (size_t i = 0; i < toSamples(note.seconds); ++i) {
        const double time = static_cast<double>(i) / kSampleRate, share = time / note.seconds;
        // Glides by equal ratios: from 200 to 800 Hz the middle is 400. Vibrato depth is a share
        // of the pitch, 0.01 being one percent either way.
        const double hertz = note.fromHz * std::pow(note.toHz / note.fromHz, share) *
                             (1 + note.vibratoDepth * std::sin(kTurn * note.vibratoHz * time));
        // Summing up the phase keeps the wave free of jumps while the pitch moves.
        phase += kTurn * hertz / kSampleRate;
        double value = 0;
        if (!partials) {
            // White noise through a state-variable band-pass filter.
            const double gain = std::min(kTurn * hertz / kSampleRate, 0.9);
            const double white = static_cast<double>(random()) / std::minstd_rand::max() * 2 - 1;
            low += gain * band;
            band += gain * (white - low - band / std::max(note.sharpness, 0.8));
            value = band / std::sqrt(gain * note.sharpness);
        } else if (partials->empty()) {
            value = voice(phase, hertz, note.formantHz);
        } else {
            for (const Partial& p : *partials)
                value += p.strength * std::sin(phase * p.ratio) * std::exp(-p.damping * time);
        }
        // The smallest of three counts: full level, the rise of the attack, and the fall to zero
        // over the last 0.03 s. Decay goes by share and not by time, so a decay of 4 ends near
        // 0.018 whether the note is short or long.
        const double envelope =
            std::min({1.0, time / std::max(note.attack, 1e-3), (note.seconds - time) / kReleaseSeconds});
        samples[toSamples(note.start) + i] +=
            static_cast<float>(value * note.volume * envelope * std::exp(-note.decay * share));
    }
}

void addEcho(std::vector<float>& samples, double amount) {
    // The delay lines are fed from this copy, so one line's echoes do not enter the next. With
    // amount 0.4 a line repeats the sound at 0.2, then 0.1 and so on.
    const std::vector<float> dry = samples;
    for (const double delay : {0.043, 0.067, 0.089, 0.113}) {
        std::vector<float> line(toSamples(delay));
        for (size_t i = 0; i < samples.size(); ++i) {
            float& delayed = line[i % line.size()];
            samples[i] += delayed * static_cast<float>(amount / 2);
            delayed = dry[i] + delayed * 0.5f;
        }
    }
}

std::vector<float> synthesise(const Sound& sound) {
    double seconds = sound.loopSeconds;
    for (const Note& note : sound.notes) seconds = std::max(seconds, note.start + note.seconds);
    std::vector<float> samples(toSamples(seconds + (sound.echo > 0 ? kEchoTailSeconds : 0.02)));
    for (const Note& note : sound.notes) mixNote(note, samples);
    if (sound.echo > 0) addEcho(samples, sound.echo);
    // What sounds past the loop's end is added to its start, so a repeat carries on the tails. The
    // echo must be in by then, and the peak is taken afterwards, as the folding can raise it.
    if (const size_t loop = toSamples(sound.loopSeconds)) {
        for (size_t i = loop; i < samples.size(); ++i) samples[i % loop] += samples[i];
        samples.resize(loop);
    }
    // The small floor keeps a silent sound from dividing by zero. The loudest sample then lands on
    // sound.volume, so the notes' own volumes only set their balance.
    float peak = 1e-6f;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    for (float& sample : samples) sample *= static_cast<float>(sound.volume) / peak;
    return samples;
}

std::string encodeMp3(const std::vector<float>& samples) {
    static std::mutex mutex;  // the encoder has global tables
    const std::lock_guard lock(mutex);
    lame_t lame = lame_init();
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_brate(lame, kKilobits);
    lame_set_quality(lame, 5);
    lame_init_params(lame);
    std::vector<unsigned char> bytes(samples.size() * 2 + 16384);
    int size = lame_encode_buffer_ieee_float(lame, samples.data(), samples.data(), static_cast<int>(samples.size()),
                                             bytes.data(), static_cast<int>(bytes.size()));
    if (size < 0) fail("sound", "the encoder failed");
    // The flush writes behind the bytes already there and must precede the tag, whose frame is
    // only complete when all is encoded.
    size += lame_encode_flush(lame, bytes.data() + size, static_cast<int>(bytes.size()) - size);
    // The first frame tells players the exact length, so that music loops without a gap.
    lame_get_lametag_frame(lame, bytes.data(), bytes.size());
    lame_close(lame);
    return {bytes.begin(), bytes.begin() + size};
}

}  // namespace

Sound readSound(const Call& call, Shapes& shapes) {
    Score score(shapes);
    score.runChildren(call);
    const std::string folder = call.command.name == "sound" ? "sound/" : "";
    return {folder + call.name(0),  call.command.where,       call.number("volume", 0.4),
            call.number("echo", 0), call.number("length", 0), std::move(score.notes)};
}

std::string synthesiseMp3(const Sound& sound, const Cache& cache) {
    // The key needs every value that synthesise reads, so a new field of Note that changes the
    // sound belongs in it. The name is left out, so equal sounds share one result.
    std::string recipe = fmt::format("sound {} {} {}", sound.volume, sound.echo, sound.loopSeconds);
    for (const Note& n : sound.notes) {
        recipe += fmt::format("{} {}", n.wave,
                              fmt::join(std::vector{n.start, n.seconds, n.fromHz, n.toHz, n.volume, n.attack, n.decay,
                                                    n.vibratoHz, n.vibratoDepth, n.formantHz, n.sharpness},
                                        " "));
    }
    return cache.get(recipe, [&] { return encodeMp3(synthesise(sound)); });
}

}  // namespace assets
