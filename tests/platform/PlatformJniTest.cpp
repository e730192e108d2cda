// The JNI form of the bridge and the two native callbacks, against a small
// fake of the Java side: a JNI function table whose entries record what the
// library asks for and count the references it takes and gives back.
#ifdef VULD_HAVE_JNI

#include <gtest/gtest.h>
#include <jni.h>

#include <cstdarg>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Game/Config/Settings/HConfig.h"
#include "Platform/PlatformNative.h"
#include "Platform/platformInterface.h"
#include "engine/base/Log.h"
#include "platform/JniPlatformBridge.h"
#include "platform/PlatformFixture.h"

namespace {

using Lines = std::vector<std::string>;

// Stands behind each jobject, jclass and jstring the fake hands out, so a reference can be cast
// straight back to it. For a class, text is its path, which the method lookups use as the type.
struct FakeObject {
    std::string kind;  // "class", "string", "activity", "info"
    std::string text;  // a class path, a string's text
};

// What a jmethodID points to. The signature is kept because the call entries get a bare va_list
// and need it to know the argument types.
struct FakeMethod {
    std::string type;
    std::string name;
    std::string signature;
};

// The Java side: the classes and methods it has, the answers of the methods
// that return something, and a record of every call.
class FakeJava {
public:
    FakeJava() {
        // Entries not set below stay null, so a bridge that starts to use another JNI function
        // needs its entry added here first.
        std::memset(&table_, 0, sizeof table_);
        table_.FindClass = &FindClass;
        table_.ExceptionCheck = &ExceptionCheck;
        table_.ExceptionClear = &ExceptionClear;
        table_.GetStaticMethodID = &GetStaticMethodID;
        table_.GetMethodID = &GetMethodID;
        // The variadic call members of the C++ JNIEnv pass their arguments on to the V entries, so
        // these are the call entries the fake has to fill.
        table_.CallStaticVoidMethodV = &CallStaticVoidMethodV;
        table_.CallStaticObjectMethodV = &CallStaticObjectMethodV;
        table_.CallStaticBooleanMethodV = &CallStaticBooleanMethodV;
        table_.CallStaticFloatMethodV = &CallStaticFloatMethodV;
        table_.CallVoidMethodV = &CallVoidMethodV;
        table_.NewStringUTF = &NewStringUTF;
        table_.GetStringUTFChars = &GetStringUTFChars;
        table_.ReleaseStringUTFChars = &ReleaseStringUTFChars;
        table_.DeleteLocalRef = &DeleteLocalRef;
        table_.GetObjectClass = &GetObjectClass;
        table_.GetFieldID = &GetFieldID;
        table_.GetObjectField = &GetObjectField;
        env_.functions = &table_;
        // The table holds plain functions with no instance of their own; they find this object
        // through current(). For that reason one FakeJava may exist at a time.
        current() = this;
    }
    ~FakeJava() {
        current() = nullptr;
        // References still live at the end are freed here, so a test that leaves some behind does
        // not leak them.
        for (FakeObject* object : live_)
            delete object;
        for (auto& entry : methods_)
            delete entry.second;
    }

    JNIEnv* env() { return &env_; }

    // "type.name signature" of every method the Java side has.
    std::set<std::string> has;
    std::map<std::string, std::string> textAnswers;  // by method name
    bool flagAnswer = true;
    float floatAnswer = 0.0f;
    // A value of "<null>" stands for a field that exists but holds a null string.
    std::map<std::string, std::string> fields;  // of the information object; absent = no field
    // One entry per call: the method name, then each argument after a space, with strings in
    // quotes.
    Lines calls;
    // Goes up with GetStringUTFChars and down with ReleaseStringUTFChars, so zero means that the
    // two are balanced.
    int heldChars = 0;

    // Counts references not yet deleted, including those a test made itself with make().
    std::size_t liveReferences() const { return live_.size(); }
    jobject make(const std::string& kind, const std::string& text = "") {
        auto* object = new FakeObject{kind, text};
        live_.insert(object);
        return reinterpret_cast<jobject>(object);
    }

private:
    static FakeJava*& current() {
        static FakeJava* java = nullptr;
        return java;
    }
    static FakeObject* object(const void* reference) {
        return static_cast<FakeObject*>(const_cast<void*>(reference));
    }
    // Looks a method up by the text used in has, such as "com/quvar/vuld/korvalin.nExit ()Z", and
    // gives null when it is not there, so a wrong type, name or signature all count as missing.
    // Entries stay in methods_, so an id remains valid after a test replaces has.
    jmethodID method(const std::string& type, const char* name, const char* signature) {
        const std::string key = type + "." + name + " " + signature;
        if (!has.count(key)) return nullptr;
        FakeMethod*& entry = methods_[key];
        if (!entry) entry = new FakeMethod{type, name, signature};
        return reinterpret_cast<jmethodID>(entry);
    }
    // The arguments as text, read by the signature.
    static std::string arguments(const FakeMethod* m, va_list args) {
        std::string text;
        // Starts after the opening bracket and stops at the closing one, so the return type is not
        // read. "(Ljava/lang/String;Ljava/lang/String;I)F" with "wide", "Arial" and 26 gives "
        // 'wide' 'Arial' 26". An argument of another type needs a branch of its own, or the reads
        // after it take the wrong value.
        for (std::size_t i = 1; i < m->signature.size() && m->signature[i] != ')'; ++i) {
            if (m->signature[i] == 'I') {
                text += " " + std::to_string(va_arg(args, jint));
            } else if (m->signature[i] == 'L') {
                FakeObject* value = object(va_arg(args, jobject));
                text += " '" + (value ? value->text : std::string("null")) + "'";
                // Moves to the end of the class name, so that its letters are not read as further
                // argument types.
                i = m->signature.find(';', i);
            }
        }
        return text;
    }
    void record(jmethodID id, va_list args) {
        auto* m = reinterpret_cast<FakeMethod*>(id);
        calls.push_back(m->name + arguments(m, args));
    }

    static jclass JNICALL FindClass(JNIEnv*, const char* name) {
        FakeJava* java = current();
        for (const std::string& key : java->has) {
            // A class exists when it has at least one method in has. The compared length takes in
            // the dot, so a name that is merely the start of a longer class name does not match.
            if (key.compare(0, std::strlen(name) + 1, std::string(name) + ".") == 0)
                return static_cast<jclass>(java->make("class", name));
        }
        return nullptr;
    }
    // No exception is ever pending here; a missing class, method or field shows itself by the null
    // result alone.
    static jboolean JNICALL ExceptionCheck(JNIEnv*) { return JNI_FALSE; }
    static void JNICALL ExceptionClear(JNIEnv*) {}
    static jmethodID JNICALL GetStaticMethodID(JNIEnv*, jclass type, const char* name, const char* signature) {
        return current()->method(object(type)->text, name, signature);
    }
    static jmethodID JNICALL GetMethodID(JNIEnv*, jclass type, const char* name, const char* signature) {
        return current()->method(object(type)->text, name, signature);
    }
    static void JNICALL CallStaticVoidMethodV(JNIEnv*, jclass, jmethodID id, va_list args) {
        current()->record(id, args);
    }
    static jobject JNICALL CallStaticObjectMethodV(JNIEnv*, jclass, jmethodID id, va_list args) {
        FakeJava* java = current();
        java->record(id, args);
        auto* m = reinterpret_cast<FakeMethod*>(id);
        // The activity is an object and not a text, so it does not come from textAnswers. Other
        // methods without an answer there return null.
        if (m->name == "getJavaActivity") return java->make("activity");
        auto answer = java->textAnswers.find(m->name);
        return answer == java->textAnswers.end() ? nullptr : java->make("string", answer->second);
    }
    static jboolean JNICALL CallStaticBooleanMethodV(JNIEnv*, jclass, jmethodID id, va_list args) {
        current()->record(id, args);
        return current()->flagAnswer ? JNI_TRUE : JNI_FALSE;
    }
    static jfloat JNICALL CallStaticFloatMethodV(JNIEnv*, jclass, jmethodID id, va_list args) {
        current()->record(id, args);
        return current()->floatAnswer;
    }
    static void JNICALL CallVoidMethodV(JNIEnv*, jobject, jmethodID id, va_list args) {
        current()->record(id, args);
    }
    static jstring JNICALL NewStringUTF(JNIEnv*, const char* text) {
        return static_cast<jstring>(current()->make("string", text));
    }
    static const char* JNICALL GetStringUTFChars(JNIEnv*, jstring value, jboolean*) {
        ++current()->heldChars;
        // Points into the object itself, so the characters last as long as the reference does.
        return object(value)->text.c_str();
    }
    static void JNICALL ReleaseStringUTFChars(JNIEnv*, jstring, const char*) { --current()->heldChars; }
    static void JNICALL DeleteLocalRef(JNIEnv*, jobject reference) {
        FakeJava* java = current();
        FakeObject* value = object(reference);
        // Frees a reference that is still live; a null one is not in the set and is passed over.
        if (java->live_.erase(value)) delete value;
    }
    static jclass JNICALL GetObjectClass(JNIEnv*, jobject) {
        return static_cast<jclass>(current()->make("class", "com/quvar/vuld/LoginInfo"));
    }
    static jfieldID JNICALL GetFieldID(JNIEnv*, jclass, const char* name, const char* signature) {
        FakeJava* java = current();
        if (std::string(signature) != "Ljava/lang/String;" || !java->fields.count(name)) return nullptr;
        // The id is the address of the name inside the map's key, which GetObjectField reads back.
        // Map nodes do not move, so it holds until fields is assigned again.
        return reinterpret_cast<jfieldID>(const_cast<char*>(java->fields.find(name)->first.c_str()));
    }
    static jobject JNICALL GetObjectField(JNIEnv*, jobject, jfieldID field) {
        FakeJava* java = current();
        const std::string& value = java->fields[reinterpret_cast<const char*>(field)];
        return value == "<null>" ? nullptr : java->make("string", value);
    }

    JNINativeInterface_ table_;
    JNIEnv env_;
    std::set<FakeObject*> live_;
    std::map<std::string, FakeMethod*> methods_;
};

// Both prefixes end in the dot that the entries of has carry between type and method.
const std::string kUtility = "com/quvar/vuld/platformInterface.";
const std::string kActivity = "com/quvar/vuld/korvalin.";

class PlatformJni : public testsupport::PlatformFixture {
protected:
    void useJni() {
        // Takes the place of the recording bridge; the bridge gets the fake's environment through
        // the function it is given.
        PlatformBridge::set(std::unique_ptr<PlatformBridge>(new JniPlatformBridge([this] { return java_.env(); })));
    }
    FakeJava java_;
};

TEST_F(PlatformJni, EveryCallReachesItsJavaMethodAndGivesBackItsReferences) {
    // The signatures matter as much as the names: one that differs from what the bridge asks for
    // is not found, and its call is then absent from the record below.
    java_.has = {kUtility + "updateURL (Ljava/lang/String;)V",
                 kUtility + "displayWebView (IIII)V",
                 kUtility + "removeWebView ()V",
                 kUtility + "GameReset ()V",
                 kUtility + "getDeviceId ()Ljava/lang/String;",
                 kUtility + "getLocalMacAddress ()Ljava/lang/String;",
                 kUtility + "checkConnect ()V",
                 kUtility + "onPasteboard (Ljava/lang/String;)V",
                 kUtility + "DownLoadApp (Ljava/lang/String;)V",
                 kUtility + "PushbindActorID (Ljava/lang/String;)V",
                 kUtility + "MeasureTextLength (Ljava/lang/String;Ljava/lang/String;I)F",
                 kUtility + "onFreeGold (Ljava/lang/String;)V",
                 kUtility + "SendEmail (Ljava/lang/String;)V",
                 kUtility + "FriendListInviteList (Ljava/lang/String;)V",
                 kUtility + "onFacebookShare (Ljava/lang/String;)V",
                 kActivity + "nExit ()Z",
                 kActivity + "FBLogin ()Z",
                 kActivity + "ZenthLogin ()Z",
                 kActivity + "getJavaActivity ()Ljava/lang/Object;",
                 kActivity + "payForGooglePay (Ljava/lang/String;Ljava/lang/String;)V",
                 kActivity + "GooglePayPuchase (Ljava/lang/String;Ljava/lang/String;)V"};
    java_.textAnswers = {{"getDeviceId", "dev-1"}, {"getLocalMacAddress", "AA-BB-CC-DD-EE-FF"}};
    java_.floatAnswer = 42.5f;
    useJni();

    // The fractions show the conversion to int, which drops them toward zero: 2.9 becomes 2, -0.5
    // becomes 0 and 50.7 becomes 50. The view is opened before its address is set.
    platformInterface::showWebView("http://a/", 2.9f, -0.5f, 100.0f, 50.7f);
    platformInterface::removeWebView();
    platformInterface::GameReset();
    EXPECT_EQ("dev-1", platformInterface::GetDeviceId());
    EXPECT_EQ("AA-BB-CC-DD-EE-FF", platformInterface::getLocalMacAddress());
    // The Java method returns void, so this true does not come from Java.
    EXPECT_TRUE(platformInterface::checkConnect());
    platformInterface::onPasteboard("copied");
    platformInterface::DownLoadApp("http://a/app");
    platformInterface::PushbindActorID("12");
    EXPECT_EQ(42.5f, platformInterface::MeasureTextLength("wide", "Arial", 26));
    PlatformBridge* bridge = PlatformBridge::get();
    EXPECT_TRUE(bridge->nExit());
    bridge->fbLogin();
    bridge->zenthLogin();
    bridge->onFreeGold("free");
    bridge->sendEmail("mail");
    bridge->friendListInviteList("7");
    bridge->onFacebookShare("8");
    bridge->payForGooglePay("gold_50", "4.99");
    bridge->googlePayPuchase("gold_50", "order");

    // The two store calls are made on the activity object, so each of them is preceded by a
    // getJavaActivity of its own.
    EXPECT_EQ((Lines{"displayWebView 2 0 100 50", "updateURL 'http://a/'", "removeWebView", "GameReset",
                     "getDeviceId", "getLocalMacAddress", "checkConnect", "onPasteboard 'copied'",
                     "DownLoadApp 'http://a/app'", "PushbindActorID '12'", "MeasureTextLength 'wide' 'Arial' 26",
                     "nExit", "FBLogin", "ZenthLogin", "onFreeGold 'free'", "SendEmail 'mail'",
                     "FriendListInviteList '7'", "onFacebookShare '8'", "getJavaActivity",
                     "payForGooglePay 'gold_50' '4.99'", "getJavaActivity", "GooglePayPuchase 'gold_50' 'order'"}),
              java_.calls);
    // Classes, argument strings, returned strings and activities have all been given back.
    EXPECT_EQ(0u, java_.liveReferences());
    EXPECT_EQ(0, java_.heldChars);
}

TEST_F(PlatformJni, MissingMethodsLogAndGiveTheirFallbacks) {
    // The set of methods is still empty, so even the class lookup gives null.
    useJni();
    eng::LogCapture capture;
    platformInterface::showWebView("http://a/", 0, 0, 1, 1);
    EXPECT_TRUE(capture.contains("jni:displayWebView does not exist"));
    EXPECT_TRUE(capture.contains("jni:updateURL does not exist"));
    EXPECT_EQ(HConfig::getInstance()->GetDeviceUUID(), platformInterface::GetDeviceId());
    EXPECT_TRUE(capture.contains(" GetDeviceId fail = "));
    EXPECT_EQ(platformInterface::fallbackMacAddress(), platformInterface::getLocalMacAddress());
    // Six groups of two digits and five separators make 17 characters.
    EXPECT_EQ(17u, std::string(platformInterface::fallbackMacAddress()).size());
    EXPECT_EQ(0.0f, platformInterface::MeasureTextLength("x", "Arial", 10));
    PlatformBridge* bridge = PlatformBridge::get();
    // flagAnswer is still true, so this false is the fallback and not an answer from Java.
    EXPECT_FALSE(bridge->nExit());
    EXPECT_FALSE(bridge->zenthLogin());
    bridge->payForGooglePay("a", "1.00");
    EXPECT_TRUE(capture.contains("jni:getJavaActivity does not exist"));
    // The activity is there but not its store method.
    java_.has = {kActivity + "getJavaActivity ()Ljava/lang/Object;"};
    bridge->googlePayPuchase("a", "t");
    EXPECT_TRUE(capture.contains("jni:GooglePayPuchase does not exist"));
    // The activity fetched for the failed store call was given back too.
    EXPECT_EQ(0u, java_.liveReferences());
    // A device id method that answers null also gives the install's id.
    java_.has = {kUtility + "getDeviceId ()Ljava/lang/String;"};
    // The method now exists, but textAnswers has no entry for it, so it returns null.
    EXPECT_EQ(HConfig::getInstance()->GetDeviceUUID(), platformInterface::GetDeviceId());
    EXPECT_EQ(32u, std::string(HConfig::getInstance()->GetDeviceUUID()).size());
}

TEST_F(PlatformJni, LogInCallbackChecksItsFieldsAndReleasesEveryString) {
    site();  // the site service that sends "LOGIN_C"
    // The test keeps this reference throughout, which is why one live reference is expected after
    // each case.
    jobject info = java_.make("info");
    struct Case {
        const char* what;
        std::map<std::string, std::string> fields;
        jint result;
        Lines notes;
    };
    const std::vector<Case> cases = {
        {"both fields", {{"szUserName", std::string(40, 'n')}, {"sSid", "tok"}}, 1, {"LOGIN_C"}},
        {"no token field", {{"szUserName", "n"}}, 0, {"HDialogWaitClose_E"}},
        {"null name", {{"szUserName", "<null>"}, {"sSid", "t"}}, 0, {"HDialogWaitClose_E"}},
        {"empty token", {{"szUserName", "n"}, {"sSid", ""}}, 0, {"HDialogWaitClose_E"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        java_.fields = c.fields;
        // The result tells Java at once whether the fields were accepted, while the notification
        // waits for the next frame.
        EXPECT_EQ(c.result, Java_com_quvar_vuld_nativeDll_nLoginNve(java_.env(), nullptr, info));
        EXPECT_TRUE(notes().empty()) << "handled on the main thread";
        step();
        EXPECT_EQ(c.notes, notes());
        EXPECT_EQ(1u, java_.liveReferences()) << "only the information object is left";
        EXPECT_EQ(0, java_.heldChars);
    }
    // The 40 characters of the first case were cut to 31, and the three refused cases after it
    // left the stored name and token alone.
    EXPECT_EQ(std::string(31, 'n'), HConfig::getInstance()->GetUserName());
    EXPECT_EQ("tok", HConfig::getInstance()->GetPassWord());
}

TEST_F(PlatformJni, PurchaseCallbackReleasesItsStrings) {
    jstring state = static_cast<jstring>(java_.make("string", "failed"));
    jstring data = static_cast<jstring>(java_.make("string", "d"));
    // The two strings belong to the caller and stay live, so the check below is on their borrowed
    // characters and not on the references.
    Java_com_quvar_vuld_googleplay_GooglePay_onGooglePayCallback(java_.env(), nullptr, state, data, nullptr);
    step();
    EXPECT_EQ((Lines{"HDialogWaitClose_E"}), notes());
    EXPECT_EQ(0, java_.heldChars);
}

}  // namespace

#endif
