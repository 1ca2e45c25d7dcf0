// The PC speaker in the page: a square wave at the frequency the game gives
// (already the speaker's own), through a gain with short fades so the edges
// do not click. The browser lets sound start only after a key or a tap
// (unlock). A tone never outlives the page being shown: hiding or freezing
// the tab silences it at once, and no tone starts while the tab is hidden,
// where the game's timers run late and a short tone would sound for seconds.

const loudness = 0.08;
const fade = 0.002;  // seconds

export function createSpeaker() {
  let audio = null;
  let oscillator = null;
  let volume = null;
  let muted = false;
  const speaker = { tones: 0, silenced: 0 };

  function unlock() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    try {
      if (!audio) audio = new Context();
      if (audio.state === 'suspended' && !document.hidden) audio.resume().catch(() => {});
    } catch (e) {
      audio = null;  // no sound here; the game plays on silently
    }
  }

  function stop() {
    if (!oscillator) return;
    const now = audio.currentTime;
    volume.gain.cancelScheduledValues(now);
    volume.gain.setTargetAtTime(0, now, fade / 3);
    oscillator.stop(now + fade * 2);
    oscillator = null;
  }

  function tone(hertz) {
    if (!audio || audio.state !== 'running') return;
    if (!hertz || muted || document.hidden) {
      stop();
      return;
    }
    const now = audio.currentTime;
    if (!oscillator) {
      speaker.tones++;
      volume = audio.createGain();
      volume.gain.setValueAtTime(0, now);
      volume.gain.setTargetAtTime(loudness, now, fade / 3);
      volume.connect(audio.destination);
      oscillator = audio.createOscillator();
      oscillator.type = 'square';
      oscillator.connect(volume);
      oscillator.frequency.setValueAtTime(hertz, now);
      oscillator.start(now);
    } else {
      oscillator.frequency.setValueAtTime(hertz, now);
    }
  }

  // Hidden, frozen or leaving: silence now, and the sound card let go.
  function silence() {
    if (oscillator) speaker.silenced++;
    if (audio) {
      stop();
      audio.suspend().catch(() => {});
    }
  }

  function wake() {
    if (!document.hidden && audio && audio.state === 'suspended') audio.resume().catch(() => {});
  }

  document.addEventListener('visibilitychange', () => {
    if (document.hidden) silence();
    else wake();
  });
  document.addEventListener('freeze', silence);
  document.addEventListener('resume', wake);
  window.addEventListener('pagehide', silence);
  window.addEventListener('pageshow', wake);

  speaker.unlock = unlock;
  speaker.tone = tone;
  speaker.sounding = () => oscillator !== null;
  speaker.setMuted = (on) => {
    muted = on;
    if (muted) stop();
  };
  speaker.muted = () => muted;
  return speaker;
}
