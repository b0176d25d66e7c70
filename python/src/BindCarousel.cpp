// SPDX-FileCopyrightText: 2026 The Tongwell developers
// SPDX-License-Identifier: Apache-2.0

// Carousel items and carousels. A Python subclass of LQLanguageCarousel may
// override ranked_items_from_items, ranked_items and guessed_region; the
// carousel's queue is then built with them.
//
// A carousel has no lock of its own, and keeping the GIL does not serialize
// its calls: comparing items' data runs Python code, which lets other threads
// run. So each carousel made from Python carries a lock that its calls hold
// (waiting for it without the GIL). A call that changes the carousel from
// within one of its own calls, such as an item's __eq__ while duplicates
// merge, raises instead of changing what the call is reading.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <tongwell/LQLanguageCarousel.h>
#include <tongwell/LQLanguageCarouselItem.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

#include "Bindings.h"
#include "CarouselData.h"
#include "Casters.h"

namespace tongwell::python {
namespace py = pybind11;
using namespace py::literals;

namespace {

using Item = LQLanguageCarouselItem;
using ItemList = LQLanguageCarousel::ItemList;
using OptionalItemList = LQLanguageCarousel::OptionalItemList;

// The lock of one carousel, and the thread that holds it.
class CarouselLock {
 public:
  // What a call does with the carousel.
  enum class Access { kRead, kChange };

  // Holds the carousel for the life of the object (with the GIL held).
  class Hold {
   public:
    // There are three outcomes: no lock is given and nothing is taken, the thread already owns the
    // lock and only reads, or the mutex is acquired here. In the first two lock_ stays null, so
    // the destructor leaves the mutex alone and an outer Hold of the same thread keeps it until
    // its own end.
    Hold(CarouselLock* lock, Access access) {
      if (lock == nullptr) return;
      // The unguarded comparison is reliable because only this thread ever stores its own id:
      // other threads can change owner_ between values that are all different from it. The test
      // must come before try_lock, since a std::mutex may not be locked again by the thread that
      // holds it.
      if (lock->owner_.load() == std::this_thread::get_id()) {
        // Reading from within the thread's own call reads a stable state.
        if (access == Access::kRead) return;
        // Raised before anything is acquired, so the outer call still holds the carousel and goes
        // on or unwinds as usual. For example, an override of ranked_items that sets self.cycle
        // while reload_queue runs gets a ValueError at that assignment.
        throw py::value_error("the carousel is in the middle of a call of this thread and cannot change");
      }
      // The uncontended case takes the mutex without giving up the GIL. When another thread holds
      // it, the GIL must be released before waiting, because the holder may need it to run an
      // override or an __eq__ and would otherwise never finish.
      if (!lock->mutex_.try_lock()) {
        const GilRelease release;
        // The GIL is taken back at the end of this block, with the mutex already held. That cannot
        // deadlock on this lock, since a thread that has the GIL only tries the mutex and never
        // blocks on it.
        lock->mutex_.lock();
      }
      // Stored only once the mutex is held, so one thread at a time writes the owner.
      lock->owner_.store(std::this_thread::get_id());
      // Set last, and only here: a non-null lock_ marks this object as the one that has to unlock.
      lock_ = lock;
    }
    ~Hold() {
      if (lock_ == nullptr) return;
      // The owner is cleared before the mutex is unlocked. In the other order the next holder
      // could store its id first and have it wiped, and a nested read of that thread would then
      // wait for itself.
      lock_->owner_.store(std::thread::id());
      lock_->mutex_.unlock();
    }
    // A copy would unlock the same mutex a second time.
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    // Null while this object has acquired nothing, as for a nested read.
    CarouselLock* lock_ = nullptr;
  };

 private:
  std::mutex mutex_;
  // Starts as the id that stands for no thread, which never equals the id of a running one, so a
  // free lock is not mistaken for one's own.
  std::atomic<std::thread::id> owner_;
};

// Forwards the ranking hooks to a Python subclass's overrides; every
// carousel made from Python is one, for its lock.
class PythonCarousel : public LQLanguageCarousel {
 public:
  // Lives exactly as long as the carousel. It is reached by a dynamic_cast to this class, in held
  // and in init_with_items.
  CarouselLock lock;

  // The macro looks for a Python method of the given name and returns its answer converted to an
  // ItemList; without one it calls the LQLanguageCarousel implementation. The name is passed
  // separately because Python uses snake case.
  ItemList rankedItemsFromItems(const ItemList& items, const StringList& systemLanguages,
                                const OptionalStringList& preferredLanguages,
                                StringArg region) const override {
    // Python sees the region as an optional str, not as the library's argument type.
    const std::optional<std::string_view>& regionText = region;
    // regionText refers to the optional base of `region`, so no text is copied. If there is no
    // override, it converts back to a StringArg for the C++ call, and an absent region stays
    // absent.
    PYBIND11_OVERRIDE_NAME(ItemList, LQLanguageCarousel, "ranked_items_from_items", rankedItemsFromItems,
                           items, systemLanguages, preferredLanguages, regionText);
  }

  // The comma before the closing parenthesis passes an empty argument list to the macro, as it
  // expects for a method without parameters. An override answers with a str or None.
  OptionalString guessedRegion() const override {
    PYBIND11_OVERRIDE_NAME(OptionalString, LQLanguageCarousel, "guessed_region", guessedRegion, );
  }

  ItemList rankedItems(const ItemList& items, bool usePreferredLanguages,
                       bool useGuessedRegion) const override {
    PYBIND11_OVERRIDE_NAME(ItemList, LQLanguageCarousel, "ranked_items", rankedItems, items,
                           usePreferredLanguages, useGuessedRegion);
  }
};

// `method` of the carousel, called with the carousel held for `access`; what
// it answers is copied before the carousel is let go.
template <CarouselLock::Access access, typename Result, typename Carousel, typename... Args>
auto held(Result (Carousel::*method)(Args...)) {
  // pybind11 converts the arguments before this body starts and the result after it ends, so
  // neither conversion runs under the lock. The return type drops the reference: a getter that
  // returns a const reference would otherwise hand out a view of the member after the lock is
  // gone.
  return [method](Carousel& self, Args... args) -> std::remove_cvref_t<Result> {
    // Null for a carousel that C++ code made as a plain LQLanguageCarousel. It has no lock, and
    // Hold then does nothing.
    auto* made = dynamic_cast<PythonCarousel*>(&self);
    const CarouselLock::Hold hold(made != nullptr ? &made->lock : nullptr, access);
    // The result is built before `hold` is destroyed, so the copy is finished while the carousel
    // is still held.
    return (self.*method)(std::forward<Args>(args)...);
  };
}
// The same for const methods. A pointer to a const member function is a different type, so the
// overload above does not accept it.
template <CarouselLock::Access access, typename Result, typename Carousel, typename... Args>
auto held(Result (Carousel::*method)(Args...) const) {
  return [method](const Carousel& self, Args... args) -> std::remove_cvref_t<Result> {
    auto* made = dynamic_cast<const PythonCarousel*>(&self);
    // Locking changes the mutex even for a read, and the member is not mutable. The cast is valid
    // because the carousels that init_alias creates are not const objects.
    const CarouselLock::Hold hold(made != nullptr ? const_cast<CarouselLock*>(&made->lock) : nullptr, access);
    return (self.*method)(std::forward<Args>(args)...);
  };
}
// A kRead call may nest in a call of the same thread, a kChange call raises there. A method that
// moves any state of the carousel needs kChange, even if it looks like a getter.
constexpr auto kRead = CarouselLock::Access::kRead;
constexpr auto kChange = CarouselLock::Access::kChange;

// Reaches the protected ranking so that Python can call it.
class CarouselAccess : public LQLanguageCarousel {
 public:
  using LQLanguageCarousel::rankedItems;
};

// Items are held by shared_ptr, so a Python reference and a C++ owner keep the same object alive.
// While the Python object lives, an item coming back from C++ is that very object, which is what
// telling items apart by identity relies on.
void bindItem(py::module_& module) {
  py::class_<Item, std::shared_ptr<Item>>(
      module, "LQLanguageCarouselItem",
      "An item of a carousel: a language identifier and optional data (None, a str, an int or any\n"
      "object). Items are told apart by identity.")
      .def(py::init([](const Text& languageIdentifier, const py::object& data) {
             return Item::initWithLanguageIdentifier(languageIdentifier.view, carouselDataFromObject(data));
           }),
           "language_identifier"_a, "data"_a = py::none(),
           "A new item; the identifier is stored as given, without normalization or check.")
      .def_static(
          "init_with_language_identifier",
          [](const Text& languageIdentifier, const py::object& data) {
            return Item::initWithLanguageIdentifier(languageIdentifier.view, carouselDataFromObject(data));
          },
          "language_identifier"_a, "data"_a = py::none(), "The same as the constructor.")
      .def_static(
          "init_with_locale",
          [](const Locale& locale, const py::object& data) {
            return Item::initWithLocale(locale, carouselDataFromObject(data));
          },
          "locale"_a, "data"_a = py::none(), "A new item for the locale's hyphen-form language identifier.")
      .def_property(
          "language_identifier", &Item::languageIdentifier,
          [](Item& self, const Text& languageIdentifier) {
            self.setLanguageIdentifier(languageIdentifier.view);
          },
          "The language identifier, as given.")
      .def_property(
          "data", [](const Item& self) { return objectFromCarouselData(self.data()); },
          [](Item& self, const py::object& data) { self.setData(carouselDataFromObject(data)); },
          "The item's data; None when absent.")
      .def_property_readonly("locale", &Item::locale, "A new Locale made from the current identifier.")
      .def("description", &Item::description,
           "\"<LQLanguageCarouselItem: 0x...>, language = zh-Hant-TW, data = ...\" with the text form of\n"
           "the data, or \"(null)\" when it is absent.")
      .def("__repr__", &Item::description);
}

using PyCarousel = py::class_<LQLanguageCarousel, PythonCarousel, std::shared_ptr<LQLanguageCarousel>>;

// These three are bound without held, so they neither wait for the lock nor raise inside a running
// call. An override can therefore call super() while the queue is being built.
void bindRanking(PyCarousel& carousel) {
  carousel.def(
      "ranked_items_from_items",
      [](const LQLanguageCarousel& self, const ItemList& items, const TextList& systemLanguages,
         const OptionalTextList& preferredLanguages, const OptionalText& region) {
        // This is a virtual call, so it goes through PythonCarousel and looks for an override
        // again. pybind11 skips an override that is itself the caller, so
        // super().ranked_items_from_items(...) ends in the C++ ranking instead of recursing.
        return self.rankedItemsFromItems(items, systemLanguages.values, arg(preferredLanguages), arg(region));
      },
      "items"_a, "system_languages"_a, "preferred_languages"_a = py::none(), "region"_a = py::none(),
      "The items ordered by language: first those that the preferred languages serve, then those\n"
      "that the languages of `region` serve, then those the system languages serve, then the rest.\n"
      "Each distinct identifier is represented by its first item. Overridable.");
  carousel.def("guessed_region", &LQLanguageCarousel::guessedRegion,
               "The region whose languages the ranking uses when ranking_uses_guessed_region is on; None\n"
               "for LQLanguageCarousel itself. Overridable.");
  // The using-declaration makes the protected name accessible, but the pointer still has the type
  // of a member of LQLanguageCarousel. No CarouselAccess object is needed, and the call stays
  // virtual.
  carousel.def("ranked_items", &CarouselAccess::rankedItems, "items"_a, "use_preferred_languages"_a,
               "use_guessed_region"_a,
               "Ranks `items` against the platform's system languages, the user's preferred languages\n"
               "when `use_preferred_languages` is on and the languages of guessed_region() when\n"
               "`use_guessed_region` is on. Overridable; the queue is built with it.");
}

void bindQueue(PyCarousel& carousel) {
  // Bound as a change, because handing out an item also moves queue_index.
  carousel.def("next_item", held<kChange>(&LQLanguageCarousel::nextItem),
               "The next item of the queue, or None when there is none (the queue is None or empty, or\n"
               "at its end with cycle off).");
  carousel.def("all_items", held<kRead>(&LQLanguageCarousel::allItems), "The current queue (not `items`).");
  // The ranking hooks run inside this call with the lock held by the thread. They may read
  // self.items or the flags, but setting one of them raises.
  carousel.def("reload_queue", held<kChange>(&LQLanguageCarousel::reloadQueue),
               "Builds the queue anew from `items`; queue_index returns to 0 unless the items are None\n"
               "or empty.");
  // The getter hands out a copy, so appending to the list that carousel.items returns does not
  // reach the carousel. To change the items, assign a whole list.
  carousel.def_property("items", held<kRead>(&LQLanguageCarousel::items),
                        held<kChange>(&LQLanguageCarousel::setItems),
                        "The caller's items, as last set; setting them rebuilds the queue.");
  carousel.def_property("queue", held<kRead>(&LQLanguageCarousel::queue),
                        held<kChange>(&LQLanguageCarousel::setQueue),
                        "The queue that next_item hands out; setting it rebuilds nothing.");
  carousel.def_property("queue_index", held<kRead>(&LQLanguageCarousel::queueIndex),
                        held<kChange>(&LQLanguageCarousel::setQueueIndex),
                        "The position of the next item in the queue; setting it rebuilds nothing.");
  carousel.def_property(
      "cycle", held<kRead>(&LQLanguageCarousel::cycle), held<kChange>(&LQLanguageCarousel::setCycle),
      "Whether next_item starts over at the end of the queue; setting it rebuilds nothing.");
}

// Each setter here rebuilds the queue, so a subclass's hooks may run inside a plain assignment,
// and setting three flags one after the other costs three rebuilds.
void bindFlags(PyCarousel& carousel) {
  carousel.def_property("merge_duplicates", held<kRead>(&LQLanguageCarousel::mergeDuplicates),
                        held<kChange>(&LQLanguageCarousel::setMergeDuplicates),
                        "Whether items of the same base language and equal data are merged; setting it\n"
                        "rebuilds the queue.");
  carousel.def_property("randomize", held<kRead>(&LQLanguageCarousel::randomize),
                        held<kChange>(&LQLanguageCarousel::setRandomize),
                        "Whether the queue is shuffled instead of ranked; setting it rebuilds the queue.");
  carousel.def_property("ranking_uses_guessed_region",
                        held<kRead>(&LQLanguageCarousel::rankingUsesGuessedRegion),
                        held<kChange>(&LQLanguageCarousel::setRankingUsesGuessedRegion),
                        "Whether the ranking uses the languages of guessed_region(); setting it rebuilds\n"
                        "the queue.");
  carousel.def_property("ranking_uses_preferred_languages",
                        held<kRead>(&LQLanguageCarousel::rankingUsesPreferredLanguages),
                        held<kChange>(&LQLanguageCarousel::setRankingUsesPreferredLanguages),
                        "Whether the ranking uses the user's preferred languages; setting it rebuilds the\n"
                        "queue.");
  carousel.def_property("weighted_repetition", held<kRead>(&LQLanguageCarousel::weightedRepetition),
                        held<kChange>(&LQLanguageCarousel::setWeightedRepetition),
                        "Stored and reported only; setting it rebuilds the queue.");
}

// LQLanguageCarousel.init_with_items, a class method so that a subclass makes
// one of its own carousels: cycle and weighted_repetition on, the queue built.
void bindInitWithItems(PyCarousel& carousel) {
  // The function is built by hand because it needs the class it was called on as its first
  // argument, which a static method does not receive.
  py::cpp_function make(
      [](const py::type& carouselClass, const OptionalItemList& items) {
        // Runs the subclass's own __init__ without arguments; one that requires arguments raises
        // here.
        py::object made = carouselClass();
        // Calling a class can return an object of another type, for instance through __new__, so
        // the result is checked before the cast to a carousel reference.
        if (!py::isinstance<LQLanguageCarousel>(made))
          throw py::type_error("init_with_items makes carousels only");
        auto& built = made.cast<LQLanguageCarousel&>();
        auto* lockable = dynamic_cast<PythonCarousel*>(&built);
        // The setters below are called directly and not through held, so the lock is taken here.
        // One hold covers all three, and no other thread sees the items set while cycle is still
        // off.
        const CarouselLock::Hold hold(lockable != nullptr ? &lockable->lock : nullptr, kChange);
        built.setItems(items);
        built.setCycle(true);
        // This setter rebuilds the queue too, after setItems has already built it, so ranking
        // hooks can run twice for one init_with_items.
        built.setWeightedRepetition(true);
        return made;
      },
      py::name("init_with_items"), "cls"_a, "items"_a,
      py::doc("A new carousel of `items` (or None) with cycle and weighted_repetition on and the other\n"
              "flags off; the queue is built, with the subclass's ranking when called on a subclass."));
  // classmethod passes the class on: Sub.init_with_items(items) calls `make` with Sub, and the
  // result is a Sub.
  carousel.attr("init_with_items") = py::module_::import("builtins").attr("classmethod")(make);
}

}  // namespace

void bindCarousel(py::module_& module) {
  // Items are registered first, so that the signatures pybind11 writes for the carousel's methods
  // can name their Python type.
  bindItem(module);
  PyCarousel carousel(module, "LQLanguageCarousel",
                      "A queue of carousel items handed out one at a time, ranked by language or shuffled.\n"
                      "Subclass it and override the ranking hooks to build the queue your own way.");
  // init_alias builds a PythonCarousel even when the class is LQLanguageCarousel itself. With
  // py::init, pybind11 would create the plain base there, which has no lock, and held would guard
  // nothing.
  carousel.def(py::init_alias<>(), "A carousel with every flag off, items and queue None and queue_index 0.");
  bindRanking(carousel);
  bindQueue(carousel);
  bindFlags(carousel);
  bindInitWithItems(carousel);
}

}  // namespace tongwell::python
