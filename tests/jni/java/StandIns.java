// The least that an app's Java side must have. Each method only notes that it was called.
package com.quillow.pebblewick;

class AppActivity {
    private static final StringBuffer calls = new StringBuffer();

    static { System.loadLibrary("pebblewick"); }

    static AppActivity note(String call) {
        calls.append(call).append(' ');
        return new AppActivity();
    }

    static String takeCalls() {
        String taken = calls.toString().trim();
        calls.setLength(0);
        return taken;
    }

    static AppActivity showMore() { return note("showMore"); }
    static AppActivity hideMore() { return note("hideMore"); }
    static AppActivity mainScreenTrue() { return note("mainScreenTrue"); }
    static AppActivity mainScreenFalse() { return note("mainScreenFalse"); }
    static void call_multilang(String number) { note("call_multilang(" + number + ")"); }
    static void misbehave() { throw new IllegalStateException(); }
}

class AndroidJNI {
    static native void saveShareCallback();

    static void zarnResumeCallback() { AppActivity.note("zarnResumeCallback"); }

    static void SaveImageAndroidJNI(String file) {
        AppActivity.note("SaveImageAndroidJNI(" + file + ")");
        saveShareCallback();
    }
}

class GameSurfaceView {
    static void multitouchon() { AppActivity.note("multitouchon"); }
    static void multitouchoff() { AppActivity.note("multitouchoff"); }
}
