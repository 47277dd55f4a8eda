/*
 * Builds the site's in-memory window by handing the inputs to WindowOf.
 */
#include "design/candidate_window.h"

#include "inputset/window_copy.h"

namespace terrak {

CandidateWindow SiteWindow(const InputSet& site) {
  return WindowOf(site);
}

}  // namespace terrak
