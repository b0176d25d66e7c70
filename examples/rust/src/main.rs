// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

//! A Rust program using the library through its C interface, with its own
//! declarations and no crates: the same calls and lines as the C consumer
//! (examples/c/main.c). The build links libtongwell (RUSTFLAGS "-l tongwell").
use std::ffi::{CStr, CString};
use std::os::raw::{c_char, c_int, c_long, c_void};
use std::ptr;

#[repr(C)]
struct TwStrings {
    count: usize,
    items: *mut *mut c_char,
    absent: c_int,
}

#[repr(C)]
struct TwNegotiation {
    language: *mut c_char,
    preference: *mut c_char,
    preference_index: c_long,
    kind: c_int,
}

#[repr(C)]
struct TwMatcher {
    _private: [u8; 0],
}

const TW_CONTEXT_LIST_OR_MENU: c_int = 3;
const TW_THRESHOLD_ALL: c_int = 0;
const TW_THRESHOLD_MINIMUM: c_int = 1;
const TW_FILTER_NONE: c_int = 0;
const TW_MATCH_KIND_RELATED: c_int = 3;

extern "C" {
    fn tw_free(text: *mut c_void);
    fn tw_strings_free(list: *mut TwStrings);
    fn tw_negotiation_free(negotiation: *mut TwNegotiation);
    fn tw_version() -> *const c_char;
    fn tw_match_kind_name(kind: c_int) -> *const c_char;
    fn tw_display_name_for_language(language: *const c_char, display: *const c_char, context: c_int) -> *mut c_char;
    fn tw_display_name_for_region(region: *const c_char, display: *const c_char, context: c_int, short_form: c_int) -> *mut c_char;
    fn tw_normalize_language(identifier: *const c_char) -> *mut c_char;
    fn tw_add_likely_subtags(identifier: *const c_char) -> *mut c_char;
    fn tw_base_language_from_language(language: *const c_char) -> *mut c_char;
    fn tw_matched_languages(available: *const *const c_char, available_count: usize, preferred: *const *const c_char, preferred_count: usize) -> TwStrings;
    fn tw_languages_for_region(region: *const c_char, subdivision: *const c_char, threshold: c_int, filter: c_int) -> TwStrings;
    fn tw_parse_accept_language(header: *const c_char) -> TwStrings;
    fn tw_fallback_chain(language: *const c_char) -> TwStrings;
    fn tw_matcher_new(available: *const *const c_char, count: usize) -> *mut TwMatcher;
    fn tw_matcher_free(matcher: *mut TwMatcher);
    fn tw_matcher_matched_languages(matcher: *const TwMatcher, preferred: *const *const c_char, count: usize) -> TwStrings;
    fn tw_matcher_negotiate(matcher: *const TwMatcher, accept_language: *const c_char, default_language: *const c_char, minimum: c_int) -> TwNegotiation;
}

fn plain(value: *const c_char) -> String {
    if value.is_null() {
        return "(null)".to_string();
    }
    unsafe { CStr::from_ptr(value) }.to_string_lossy().into_owned()
}

fn text(value: *mut c_char) -> String {
    let result = plain(value);
    unsafe { tw_free(value as *mut c_void) };
    result
}

fn list(mut value: TwStrings) -> String {
    let result = if value.absent != 0 {
        "(absent)".to_string()
    } else {
        (0..value.count).map(|i| plain(unsafe { *value.items.add(i) })).collect::<Vec<_>>().join(",")
    };
    unsafe { tw_strings_free(&mut value) };
    result
}

fn negotiation(mut value: TwNegotiation) -> String {
    let result = format!("{},{},{},{}", plain(value.language), plain(value.preference), value.preference_index,
                         plain(unsafe { tw_match_kind_name(value.kind) }));
    unsafe { tw_negotiation_free(&mut value) };
    result
}

fn c(text: &str) -> CString {
    CString::new(text).expect("no NUL inside")
}

fn main() {
    let available_owned = [c("en-GB"), c("fr-FR"), c("de")];
    let available_ptrs: Vec<*const c_char> = available_owned.iter().map(|s| s.as_ptr()).collect();
    let preferred_owned = [c("fr-CA"), c("en-US")];
    let preferred: Vec<*const c_char> = preferred_owned.iter().map(|s| s.as_ptr()).collect();
    let args: Vec<CString> = ["cmn-TW", "en", "DE", "fr", "zh_Hant_TW", "zh-TW", "CH", "de;q=0.5, fr-CH, en;q=0.9", "pt-AO", "it, fr-CH;q=0.8", "en-GB", "ja"].iter().map(|t| c(t)).collect();
    let a: Vec<*const c_char> = args.iter().map(|s| s.as_ptr()).collect();
    unsafe {
        let matcher = tw_matcher_new(available_ptrs.as_ptr(), available_ptrs.len());
        println!("display_name_for_language\t{}", text(tw_display_name_for_language(a[0], a[1], TW_CONTEXT_LIST_OR_MENU)));
        println!("display_name_for_region\t{}", text(tw_display_name_for_region(a[2], a[3], TW_CONTEXT_LIST_OR_MENU, 0)));
        println!("normalize_language\t{}", text(tw_normalize_language(a[4])));
        println!("add_likely_subtags\t{}", text(tw_add_likely_subtags(a[5])));
        println!("base_language_from_language\t{}", text(tw_base_language_from_language(a[5])));
        println!("matched_languages\t{}", list(tw_matched_languages(available_ptrs.as_ptr(), available_ptrs.len(), preferred.as_ptr(), preferred.len())));
        println!("languages_for_region\t{}", list(tw_languages_for_region(a[6], ptr::null(), TW_THRESHOLD_MINIMUM, TW_FILTER_NONE)));
        println!("languages_for_region_absent\t{}", list(tw_languages_for_region(ptr::null(), ptr::null(), TW_THRESHOLD_ALL, TW_FILTER_NONE)));
        println!("parse_accept_language\t{}", list(tw_parse_accept_language(a[7])));
        println!("fallback_chain\t{}", list(tw_fallback_chain(a[8])));
        println!("matcher_matched_languages\t{}", list(tw_matcher_matched_languages(matcher, preferred.as_ptr(), preferred.len())));
        println!("matcher_negotiate\t{}", negotiation(tw_matcher_negotiate(matcher, a[9], a[10], TW_MATCH_KIND_RELATED)));
        println!("matcher_negotiate_default\t{}", negotiation(tw_matcher_negotiate(matcher, a[11], a[10], TW_MATCH_KIND_RELATED)));
        println!("version\t{}", plain(tw_version()));
        tw_matcher_free(matcher);
    }
}
