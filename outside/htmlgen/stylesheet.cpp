#include "outside/htmlgen/stylesheet.h"

namespace spinfolio::htmlgen {

// The program's blues: rgb(142, 171, 229) behind its pages, rgb(59, 97, 156) in its title bar.
const std::string_view kStylesheetText = R"css(/* Disc catalogue pages made by Spinfolio. */
:root {
  --page: rgb(142, 171, 229);
  --bar: rgb(59, 97, 156);
  --panel: #ffffff;
  --ink: #1d2535;
  --muted: #5b667c;
  --rule: #d6dff0;
  --stripe: #f2f6fd;
  --link: #22539b;
  --match: #fde3df;
  --match-ink: #a4160b;
}

* { box-sizing: border-box; }

html { background: var(--page); }

body {
  margin: 0;
  color: var(--ink);
  font: 15px/1.5 "DejaVu Sans", Verdana, "Liberation Sans", Arial, sans-serif;
}

a { color: var(--link); }
a:hover { color: var(--bar); }

.bar {
  background: var(--bar);
  color: #fff;
  padding: 18px 0 16px;
  box-shadow: 0 2px 6px rgba(20, 40, 80, 0.35);
}

.bar .inner, main, footer {
  max-width: 1120px;
  margin: 0 auto;
  padding-left: 20px;
  padding-right: 20px;
}

.bar h1 {
  margin: 0;
  font-size: 26px;
  font-weight: 600;
  line-height: 1.25;
  overflow-wrap: anywhere;
}

.bar h1 .number {
  display: inline-block;
  color: #fff;
  min-width: 1.6em;
  margin-right: 8px;
  padding: 0 8px;
  border-radius: 6px;
  background: rgba(255, 255, 255, 0.18);
  text-align: center;
}

.bar a { color: #e4ecfc; }
.bar .crumbs { margin: 0 0 6px; font-size: 14px; }
.bar .summary { margin: 6px 0 0; color: #e4ecfc; }
.bar .query { font-weight: 600; color: #fff; }

main { padding-top: 22px; padding-bottom: 8px; }

.panel {
  overflow-x: auto;
  background: var(--panel);
  border-radius: 8px;
  padding: 16px 20px 18px;
  margin-bottom: 22px;
  box-shadow: 0 1px 4px rgba(20, 40, 80, 0.3);
}

h2 { margin: 0 0 12px; font-size: 19px; color: var(--bar); }
h3 { margin: 18px 0 6px; font-size: 16px; }
h3 .count { font-weight: normal; font-size: 14px; color: var(--muted); }

table { width: 100%; border-collapse: collapse; }

th {
  padding: 6px 10px;
  border-bottom: 2px solid var(--rule);
  color: var(--muted);
  font-size: 13px;
  font-weight: 600;
  text-align: left;
}

td {
  padding: 6px 10px;
  border-bottom: 1px solid var(--rule);
  vertical-align: top;
}

tbody tr:nth-child(even) { background: var(--stripe); }

td.number, th.number { width: 1%; color: var(--muted); text-align: right; white-space: nowrap; }

td.thumb, th.thumb { width: 1%; }
td.thumb img { display: block; border-radius: 3px; box-shadow: 0 0 0 1px var(--rule); }
table.discs td { vertical-align: middle; }
td.name { min-width: 9em; font-weight: 600; overflow-wrap: break-word; }
td.type { white-space: nowrap; }
td.lent { color: var(--match-ink); }
td.description { color: var(--muted); font-size: 14px; }

table.content td { padding-top: 4px; padding-bottom: 4px; font-size: 14px; }

td.path {
  overflow-wrap: anywhere;
  font-family: "DejaVu Sans Mono", "Liberation Mono", monospace;
  font-size: 13px;
}

.size { width: 1%; text-align: right; white-space: nowrap; }

tr.match td { background: var(--match); color: var(--match-ink); }
tr.match td.path { font-weight: 600; }

.legend { margin: 0 0 10px; color: var(--muted); }

.legend .sample {
  padding: 1px 6px;
  border-radius: 4px;
  background: var(--match);
  color: var(--match-ink);
  font-weight: 600;
}

.disc-info { display: flex; flex-wrap: wrap; gap: 20px 28px; align-items: flex-start; }
.about { flex: 1 1 320px; min-width: 0; }

figure.photo { margin: 0; flex: 0 1 auto; max-width: min(100%, 420px); }

figure.photo img {
  display: block;
  max-width: 100%;
  max-height: 420px;
  height: auto;
  border-radius: 4px;
  box-shadow: 0 1px 5px rgba(20, 40, 80, 0.4);
}

.photo-file { margin: 0; color: var(--muted); }

dl.facts {
  display: grid;
  grid-template-columns: max-content 1fr;
  gap: 6px 18px;
  margin: 0 0 8px;
}

dt { color: var(--muted); }
dd { margin: 0; }
span.lent { color: var(--match-ink); font-weight: 600; }
.description { margin: 0; overflow-wrap: anywhere; }
.about h2 { margin-top: 16px; font-size: 16px; }

.pager {
  display: flex;
  flex-wrap: wrap;
  gap: 6px;
  align-items: center;
  margin: 10px 0;
}

.pager a, .pager strong {
  min-width: 2.2em;
  padding: 2px 9px;
  border: 1px solid var(--rule);
  border-radius: 5px;
  text-align: center;
  text-decoration: none;
}

.pager strong { background: var(--bar); border-color: var(--bar); color: #fff; }
.pager .label, .pager .range { color: var(--muted); }
.pager .range { margin-left: auto; font-size: 14px; }

ul.members { margin: 0; padding-left: 0; list-style: none; columns: 2 300px; column-gap: 28px; }
ul.members li { padding: 2px 0; break-inside: avoid; overflow-wrap: anywhere; }
ul.members .number {
  display: inline-block;
  min-width: 2.5em;
  margin-right: 6px;
  color: var(--muted);
  text-align: right;
}

.empty { margin: 0; color: var(--muted); font-style: italic; }

footer { padding-bottom: 26px; color: #1e3562; font-size: 13px; }
footer p { margin: 0; }

/* Narrow windows keep what identifies a disc and drop the rest of the list's columns. */
@media (max-width: 720px) {
  .bar .inner, main, footer { padding-left: 10px; padding-right: 10px; }
  .bar h1 { font-size: 21px; }
  .panel { padding: 12px; }
  table.discs .type, table.discs .description { display: none; }
  td, th { padding-left: 6px; padding-right: 6px; }
}
)css";

}  // namespace spinfolio::htmlgen
