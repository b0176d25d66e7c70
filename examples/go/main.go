// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// A Go program using the library through cgo: the same calls and lines as
// the C consumer (examples/c/main.c).
package main

/*
#cgo LDFLAGS: -ltongwell
#include <stdlib.h>
#include <tongwell/tongwell_c.h>
*/
import "C"

import (
	"fmt"
	"strings"
	"unsafe"
)

// cStrings holds C copies of Go strings for one call.
type cStrings struct{ items []*C.char }

func newCStrings(values ...string) *cStrings {
	list := &cStrings{}
	for _, value := range values {
		list.items = append(list.items, C.CString(value))
	}
	return list
}

func (list *cStrings) pointer() **C.char { return &list.items[0] }
func (list *cStrings) count() C.size_t   { return C.size_t(len(list.items)) }
func (list *cStrings) free() {
	for _, item := range list.items {
		C.free(unsafe.Pointer(item))
	}
}

func text(value *C.char) string {
	if value == nil {
		return "(null)"
	}
	defer C.tw_free(unsafe.Pointer(value))
	return C.GoString(value)
}

func list(value C.tw_strings) string {
	defer C.tw_strings_free(&value)
	if value.absent != 0 {
		return "(absent)"
	}
	items := unsafe.Slice(value.items, value.count)
	entries := make([]string, 0, len(items))
	for _, item := range items {
		entries = append(entries, C.GoString(item))
	}
	return strings.Join(entries, ",")
}

func negotiation(value C.tw_negotiation) string {
	defer C.tw_negotiation_free(&value)
	return fmt.Sprintf("%s,%s,%d,%s", plain(value.language), plain(value.preference), int64(value.preference_index),
		C.GoString(C.tw_match_kind_name(value.kind)))
}

func plain(value *C.char) string {
	if value == nil {
		return "(null)"
	}
	return C.GoString(value)
}


func main() {
	available := newCStrings("en-GB", "fr-FR", "de")
	defer available.free()
	preferred := newCStrings("fr-CA", "en-US")
	defer preferred.free()
	args := newCStrings("cmn-TW", "en", "DE", "fr", "zh_Hant_TW", "zh-TW", "CH", "de;q=0.5, fr-CH, en;q=0.9",
		"pt-AO", "it, fr-CH;q=0.8", "en-GB", "ja")
	defer args.free()
	a := args.items
	matcher := C.tw_matcher_new(available.pointer(), available.count())
	defer C.tw_matcher_free(matcher)

	fmt.Printf("display_name_for_language\t%s\n", text(C.tw_display_name_for_language(a[0], a[1], C.TW_CONTEXT_LIST_OR_MENU)))
	fmt.Printf("display_name_for_region\t%s\n", text(C.tw_display_name_for_region(a[2], a[3], C.TW_CONTEXT_LIST_OR_MENU, 0)))
	fmt.Printf("normalize_language\t%s\n", text(C.tw_normalize_language(a[4])))
	fmt.Printf("add_likely_subtags\t%s\n", text(C.tw_add_likely_subtags(a[5])))
	fmt.Printf("base_language_from_language\t%s\n", text(C.tw_base_language_from_language(a[5])))
	fmt.Printf("matched_languages\t%s\n", list(C.tw_matched_languages(available.pointer(), available.count(), preferred.pointer(), preferred.count())))
	fmt.Printf("languages_for_region\t%s\n", list(C.tw_languages_for_region(a[6], nil, C.TW_THRESHOLD_MINIMUM, C.TW_FILTER_NONE)))
	fmt.Printf("languages_for_region_absent\t%s\n", list(C.tw_languages_for_region(nil, nil, C.TW_THRESHOLD_ALL, C.TW_FILTER_NONE)))
	fmt.Printf("parse_accept_language\t%s\n", list(C.tw_parse_accept_language(a[7])))
	fmt.Printf("fallback_chain\t%s\n", list(C.tw_fallback_chain(a[8])))
	fmt.Printf("matcher_matched_languages\t%s\n", list(C.tw_matcher_matched_languages(matcher, preferred.pointer(), preferred.count())))
	fmt.Printf("matcher_negotiate\t%s\n", negotiation(C.tw_matcher_negotiate(matcher, a[9], a[10], C.TW_MATCH_KIND_RELATED)))
	fmt.Printf("matcher_negotiate_default\t%s\n", negotiation(C.tw_matcher_negotiate(matcher, a[11], a[10], C.TW_MATCH_KIND_RELATED)))
	fmt.Printf("version\t%s\n", C.GoString(C.tw_version()))
}
