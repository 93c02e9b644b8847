/*
 * Builds the table of sound effects, each entry pairing an asset path and a length with a function
 * that layers tones and noise into a clip. Making the table adds no sound: the layers are added
 * when an entry's function is called with a clip. Small helpers fill in the single layers, and
 * thump, bell, crowd and note combine them into the sounds that several entries share. Layers that
 * start at different times make melodies and double clicks, and those that start together make
 * chords and textures.
 */
#include "Recipes.h"

#include <cmath>
#include <cstdint>

namespace soundgen {
namespace {

Envelope env(float attack, float hold, float decay) {
    return Envelope{attack, hold, decay};
}

// Fields not set here, such as vibrato, keep their defaults; a caller that wants them sets them on
// the returned tone before adding it.
Tone tone(float start, float length, float f0, float f1, Wave wave, Envelope e, float gain) {
    Tone t;
    t.start = start;
    t.length = length;
    t.f0 = f0;
    t.f1 = f1;
    t.wave = wave;
    t.env = e;
    t.gain = gain;
    return t;
}

// Pulsing is likewise left at its default here, and is set afterwards by the crowd and the
// rattles.
Noise noise(float start, float length, float lowCut, float highCut, Envelope e, float gain) {
    Noise n;
    n.start = start;
    n.length = length;
    n.lowCut = lowCut;
    n.highCut = highCut;
    n.env = e;
    n.gain = gain;
    return n;
}

// A leather ball struck or stopped: a falling low sine with a short scuff of noise on top.
void thump(Clip& c, float f0, float f1, float decay, float scuffCut, float scuff) {
    // The tone lasts six decays so that it fades before it is cut off. A longer decay therefore
    // needs a longer entry: the kick's 0.045 takes 0.27 of its 0.3.
    c.add(tone(0, decay * 6, f0, f1, Wave::Sine, env(0.002f, 0.01f, decay), 1));
    // The scuff's low cut is fixed at 200, so scuffCut must lie above it; the lowest used below is
    // 600.
    c.add(noise(0, 0.05f, 200, scuffCut, env(0.001f, 0, 0.012f), scuff));
}

// A struck metal or glass body: a few inharmonic partials dying away at their own rates.
void bell(Clip& c, float start, float base, const std::vector<float>& ratios, float decay, float gain) {
    // Each partial is 0.6 times as loud as the one before, so the order of the ratios matters.
    // From 0.8 the gains run 0.8, 0.48, 0.288 and so on.
    float g = gain;
    for (float r : ratios) {
        // A partial's decay shrinks as its ratio grows, so the high ones die first. The first
        // keeps the full decay: with 0.35 and ratios 1 and 2.67, the second gets about 0.13. An
        // empty list never gets here.
        c.add(
            tone(start, decay * 5, base * r, base * r, Wave::Sine, env(0.001f, 0, decay / r * ratios[0]), g));
        g *= 0.6f;
    }
}

// A crowd: a bed of voice-band noise that breathes, and many voices singing one vowel at once.
void crowd(Clip& c, float start, float length, Envelope e, float pitch, float pitchEnd, float gain) {
    Noise bed = noise(start, length, 250, 2200, e, gain);
    bed.pulseHz = 0.7f;
    bed.pulseDepth = 0.35f;
    c.add(bed);
    // A generator of its own, started afresh on each call, so a crowd comes out the same whatever
    // was made before it.
    std::uint32_t lcg = 12345u;
    auto next = [&lcg] {
        lcg = lcg * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random ones in such a generator. The 24 left fit a float
        // exactly, giving 0 up to just below 1.
        return static_cast<float>(lcg >> 8) / 16777216.0f;
    };
    for (int i = 0; i < 24; ++i) {
        // Spreads the voices from 0.7 to 1.5 times the pitch: 210 to 450 for a pitch of 300. The
        // draws follow a fixed order, so adding or moving one changes the voices after it.
        const float f = pitch * (0.7f + 0.8f * next());
        // Every voice glides by the same ratio, which keeps the spread between them: from 330 to
        // 210 each falls to about 64 percent. The scattered starts keep them from entering as one.
        // At a gain of 0.05 each, the 24 together sum to at most 1.2 times the crowd's gain.
        Tone v =
            tone(start + 0.15f * next(), length, f, f * pitchEnd / pitch, Wave::Triangle, e, gain * 0.05f);
        v.vibratoHz = 4.5f + 2 * next();
        v.vibratoDepth = 0.02f;
        c.add(v);
    }
}

void note(Clip& c, float start, float length, float f, Wave w, float decay, float gain) {
    // The same frequency at both ends keeps the pitch steady.
    c.add(tone(start, length, f, f, w, env(0.003f, 0.01f, decay), gain));
}

}  // namespace

std::vector<Recipe> recipes() {
    // Doubling one of these raises it an octave, as the gem does with C6 and E6.
    constexpr float C5 = 523.25f, E5 = 659.25f, G5 = 783.99f, C6 = 1046.5f, E6 = 1318.5f, G6 = 1568.0f;
    return {
        // Buttons and screens.
        {"sounds/openClickSound", 0.12f,
         [](Clip& c) { c.add(tone(0, 0.1f, 600, 950, Wave::Sine, env(0.002f, 0.02f, 0.03f), 1)); }},
        {"sounds/btnClickSound", 0.06f,
         [](Clip& c) {
             c.add(tone(0, 0.04f, 1200, 1100, Wave::Square, env(0.001f, 0, 0.01f), 0.8f));
             c.add(noise(0, 0.02f, 1500, 6000, env(0.0005f, 0, 0.004f), 0.4f));
         }},
        {"sounds/tabSound", 0.08f,
         [](Clip& c) {
             c.add(tone(0, 0.06f, 1000, 1000, Wave::Sine, env(0.001f, 0, 0.015f), 1));
             c.add(noise(0, 0.03f, 800, 4000, env(0.001f, 0, 0.006f), 0.3f));
         }},
        {"sounds/closeClickSound", 0.12f,
         [](Clip& c) { c.add(tone(0, 0.1f, 900, 480, Wave::Sine, env(0.002f, 0.02f, 0.03f), 1)); }},
        // The ball.
        {"sounds/kickBallSound", 0.3f, [](Clip& c) { thump(c, 160, 48, 0.045f, 3000, 0.6f); }},
        {"sounds/bodyHitBallSound", 0.25f, [](Clip& c) { thump(c, 115, 60, 0.035f, 1200, 0.35f); }},
        {"sounds/hitWall", 0.25f, [](Clip& c) { thump(c, 100, 55, 0.04f, 1000, 0.45f); }},
        {"sounds/groundHitBallSound", 0.2f, [](Clip& c) { thump(c, 90, 45, 0.03f, 600, 0.5f); }},
        {"sounds/keeperHitBallSound", 0.25f,
         [](Clip& c) {
             thump(c, 125, 70, 0.03f, 2500, 0.3f);
             c.add(noise(0, 0.08f, 900, 2500, env(0.001f, 0, 0.02f), 0.8f));  // the gloves' slap
         }},
        {"sounds/barHitBallSound", 1.2f,
         [](Clip& c) {
             thump(c, 140, 60, 0.03f, 3000, 0.5f);
             // The ratios are not whole multiples, which makes the ring sound like metal: 523,
             // 1396, 2233 and 3117. It starts just after the thump, so the blow comes first.
             bell(c, 0.005f, 523, {1.0f, 2.67f, 4.27f, 5.96f}, 0.35f, 0.8f);
         }},
        {"sounds/modelHitBallSound", 0.45f,
         [](Clip& c) {
             thump(c, 95, 55, 0.04f, 900, 0.3f);
             Noise rattle = noise(0, 0.4f, 150, 900, env(0.002f, 0.05f, 0.09f), 0.9f);
             // At 28 pulses a second the 0.4 of noise breaks into about eleven knocks.
             rattle.pulseHz = 28;
             rattle.pulseDepth = 0.8f;
             c.add(rattle);
         }},
        {"sounds/netHitBallSound", 0.6f,
         [](Clip& c) { c.add(noise(0, 0.55f, 900, 5000, env(0.04f, 0.05f, 0.12f), 1)); }},
        // Outcomes.
        {"sounds/cheerSound", 2.8f, [](Clip& c) { crowd(c, 0, 2.8f, env(0.5f, 1.0f, 0.5f), 300, 320, 1); }},
        {"sounds/cheerSound2", 3.2f, [](Clip& c) { crowd(c, 0, 3.2f, env(0.35f, 1.6f, 0.5f), 340, 380, 1); }},
        {"sounds/goalSound", 1.4f,
         [](Clip& c) {  // a stadium air horn, two notes together
             // 311 to 233 is close to 4 to 3, a perfect fourth. Both notes share one envelope, so
             // they swell and stop as one horn.
             c.add(tone(0, 1.3f, 233, 233, Wave::Saw, env(0.04f, 0.9f, 0.12f), 0.6f));
             c.add(tone(0, 1.3f, 311, 311, Wave::Saw, env(0.04f, 0.9f, 0.12f), 0.5f));
         }},
        {"sounds/disappointSound", 1.8f,
         [](Clip& c) { crowd(c, 0, 1.8f, env(0.15f, 0.5f, 0.45f), 330, 210, 1); }},
        {"sounds/audience", 3.5f, [](Clip& c) { crowd(c, 0, 3.5f, env(0.4f, 2.6f, 0.25f), 260, 260, 0.6f); }},
        {"sounds/tutoGoalSound", 0.9f,
         [=](Clip& c) {
             note(c, 0, 0.15f, C5, Wave::Triangle, 0.08f, 0.8f);
             // Each note starts 0.1 after the last but lasts 0.15, so they overlap and the tune
             // has no gaps.
             note(c, 0.1f, 0.15f, E5, Wave::Triangle, 0.08f, 0.8f);
             note(c, 0.2f, 0.6f, G5, Wave::Triangle, 0.2f, 0.8f);
             note(c, 0.2f, 0.6f, C6, Wave::Sine, 0.2f, 0.5f);
         }},
        {"sounds/tutoMissSound", 0.9f,
         [](Clip& c) {
             c.add(tone(0, 0.3f, 392, 370, Wave::Triangle, env(0.01f, 0.15f, 0.08f), 0.8f));
             // Starts exactly where the first tone ends and falls further, to end at 0.85, inside
             // the entry's 0.9.
             c.add(tone(0.3f, 0.55f, 330, 262, Wave::Triangle, env(0.01f, 0.25f, 0.12f), 0.8f));
         }},
        // Targets, the ball's effects and the replay.
        {"sounds/hitBullEye", 1.0f,
         [](Clip& c) {
             // E6 is a constant passed by value, so this lambda may use it without a capture.
             bell(c, 0, E6, {1.0f, 2.0f, 3.0f}, 0.25f, 0.8f);
         }},
        {"sounds/getBall", 0.15f,
         [](Clip& c) { c.add(tone(0, 0.13f, 400, 820, Wave::Sine, env(0.003f, 0.03f, 0.04f), 1)); }},
        {"sounds/clickBall", 0.05f,
         [](Clip& c) { c.add(tone(0, 0.04f, 2000, 1800, Wave::Sine, env(0.0005f, 0, 0.008f), 1)); }},
        {"sounds/putSound", 0.12f,
         [](Clip& c) { c.add(tone(0, 0.1f, 220, 120, Wave::Sine, env(0.001f, 0.01f, 0.025f), 1)); }},
        {"sounds/playbackSound", 0.6f,
         [](Clip& c) {
             // The tone and the noise have the same hold and decay, so they fade together.
             c.add(tone(0, 0.5f, 700, 200, Wave::Triangle, env(0.02f, 0.2f, 0.1f), 0.5f));
             c.add(noise(0, 0.55f, 500, 3000, env(0.05f, 0.2f, 0.1f), 0.6f));
         }},
        {"sounds/screenShot", 0.12f,
         [](Clip& c) {  // the two leaves of a shutter
             c.add(noise(0, 0.03f, 1000, 7000, env(0.0005f, 0, 0.006f), 1));
             // The first burst ends at 0.03, and the gap of 0.015 before this one is what makes
             // two clicks of them.
             c.add(noise(0.045f, 0.04f, 800, 6000, env(0.0005f, 0, 0.008f), 0.8f));
         }},
        {"sounds/bulletTime", 1.1f,
         [](Clip& c) {
             // Falls two octaves, from 220 to a quarter of it.
             c.add(tone(0, 1.05f, 220, 55, Wave::Sine, env(0.05f, 0.5f, 0.2f), 0.8f));
             c.add(noise(0, 1.0f, 100, 1200, env(0.1f, 0.4f, 0.2f), 0.4f));
         }},
        // Rewards and the economy.
        {"sounds/coin", 0.35f,
         [](Clip& c) {
             note(c, 0, 0.07f, 988, Wave::Square, 0.05f, 0.6f);
             // Follows the first note without a gap, about a fourth higher.
             note(c, 0.07f, 0.27f, 1319, Wave::Square, 0.08f, 0.6f);
         }},
        {"sounds/gem", 0.4f,
         [=](Clip& c) {
             note(c, 0, 0.1f, G6, Wave::Sine, 0.04f, 0.7f);
             note(c, 0.06f, 0.1f, C6 * 2, Wave::Sine, 0.04f, 0.7f);
             note(c, 0.12f, 0.27f, E6 * 2, Wave::Sine, 0.08f, 0.7f);
         }},
        {"sounds/energy", 0.4f,
         [](Clip& c) { c.add(tone(0, 0.38f, 300, 1200, Wave::Saw, env(0.01f, 0.2f, 0.06f), 0.7f)); }},
        {"sounds/pruchaseSuccess", 0.7f,
         [=](Clip& c) {
             c.add(noise(0, 0.03f, 1000, 6000, env(0.0005f, 0, 0.006f), 0.6f));
             // The chord waits for the click to end at 0.03. Its gains fall as the notes rise, so
             // the high ones do not stand out.
             note(c, 0.03f, 0.6f, C6, Wave::Sine, 0.18f, 0.5f);
             note(c, 0.03f, 0.6f, E6, Wave::Sine, 0.18f, 0.4f);
             note(c, 0.03f, 0.6f, G6, Wave::Sine, 0.18f, 0.35f);
         }},
        {"sounds/shake", 0.45f,
         [](Clip& c) {
             Noise rattle = noise(0, 0.42f, 1200, 6000, env(0.01f, 0.25f, 0.06f), 1);
             // About seven or eight shakes in 0.42; the depth of 0.9 makes the dips between them
             // nearly silent.
             rattle.pulseHz = 18;
             rattle.pulseDepth = 0.9f;
             c.add(rattle);
         }},
        {"sounds/openAward", 0.9f,
         [=](Clip& c) {
             note(c, 0, 0.12f, C5, Wave::Triangle, 0.06f, 0.7f);
             note(c, 0.1f, 0.12f, E5, Wave::Triangle, 0.06f, 0.7f);
             note(c, 0.2f, 0.12f, G5, Wave::Triangle, 0.06f, 0.7f);
             // The last note is held longer and a little louder to close the run; it ends at 0.85,
             // inside the entry's 0.9.
             note(c, 0.3f, 0.55f, C6, Wave::Triangle, 0.2f, 0.8f);
         }},
        {"sounds/levelUp", 1.0f,
         [=](Clip& c) {
             const float notes[] = {C5, E5, G5, C6, E6};
             // Starts are 0.08 apart and the first four notes last 0.12, so each runs into the
             // next. The fifth starts at 0.32 and rings for 0.6, to 0.92 of the entry's 1.0.
             for (int i = 0; i < 5; ++i)
                 note(c, 0.08f * static_cast<float>(i), i == 4 ? 0.6f : 0.12f, notes[i], Wave::Square,
                      i == 4 ? 0.18f : 0.06f, 0.45f);
             // Enters while the last note is still ringing, and adds G6 and its octave above it.
             bell(c, 0.4f, G6, {1.0f, 2.0f}, 0.2f, 0.3f);
         }},
        {"sounds/clickSkill", 0.08f, [](Clip& c) { note(c, 0, 0.07f, 880, Wave::Square, 0.02f, 0.7f); }},
        {"sounds/addingSkill", 0.12f,
         [](Clip& c) { c.add(tone(0, 0.1f, 660, 990, Wave::Triangle, env(0.002f, 0.02f, 0.03f), 0.8f)); }},
        {"sounds/paper", 0.45f,
         [](Clip& c) {
             Noise rustle = noise(0, 0.42f, 2000, 8000, env(0.02f, 0.2f, 0.08f), 1);
             // Slower and shallower pulses than the shake's, so the noise swells like a rustle and
             // does not rattle.
             rustle.pulseHz = 11;
             rustle.pulseDepth = 0.7f;
             c.add(rustle);
         }},
    };
}

}  // namespace soundgen
